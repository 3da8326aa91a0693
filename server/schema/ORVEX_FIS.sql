-- Schema ORVEX_FIS: fiscal and accounting.

CREATE TABLE ORVEX_FIS.PAIS (
  ID_PAIS      NUMBER(6) NOT NULL,
  CODIGO_PAIS  VARCHAR2(10),
  NOME         VARCHAR2(60),
  CONSTRAINT PK_PAIS PRIMARY KEY (ID_PAIS)
);

-- The companies (plants and branches) of the installation.
CREATE TABLE ORVEX_FIS.EMPRESA (
  CODIGO_EMPRESA      NUMBER(4) NOT NULL,
  RAZAO_SOCIAL        VARCHAR2(100) NOT NULL,
  NOME_FANTASIA       VARCHAR2(60),
  CGC                 VARCHAR2(18),
  INSCRICAO_ESTADUAL  VARCHAR2(20),
  ENDERECO            VARCHAR2(100),
  NUMERO              VARCHAR2(10),
  BAIRRO              VARCHAR2(60),
  CIDADE              VARCHAR2(60),
  UF                  VARCHAR2(2),
  CEP                 VARCHAR2(9),
  FONE                VARCHAR2(20),
  E_MAIL_COMPRADOR    VARCHAR2(100),
  ID_PAIS             NUMBER(6),
  RAMO_ATIVIDADE      VARCHAR2(60),
  LOGOTIPO            BLOB,
  CONSTRAINT PK_EMPRESA PRIMARY KEY (CODIGO_EMPRESA)
);

-- Failures of the accounting posting, listed by the error handler and then cleared.
CREATE TABLE ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO (
  CODIGO_EMPRESA  NUMBER(4),
  DATA            DATE,
  CHAVE           VARCHAR2(100),
  ESPECIE         VARCHAR2(30),
  DOCUMENTO       VARCHAR2(60),
  DESCRICAO_ERRO  VARCHAR2(4000)
);
