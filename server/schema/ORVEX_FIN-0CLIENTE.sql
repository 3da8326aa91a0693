-- Customers; CGC holds the CNPJ (or CPF) as typed, with or without separators. A payable title
-- may name one instead of a supplier (a refund). ID_ENTIDADE is the entity whose activity and
-- e-mail addresses apply (ORVEX_VEN.ENTIDADE, ORVEX_VEN.ENTIDADE_EMAIL).
-- Customers. CGC holds the CNPJ or, for a person, the CPF; the address is the collection one.
CREATE TABLE ORVEX_FIN.CLIENTE (
  CODIGO_CLIENTE      NUMBER(10) NOT NULL,
  NOME                VARCHAR2(100),
  RAZAO_SOCIAL        VARCHAR2(100),
  NOME_FANTAZIA       VARCHAR2(60),
  CGC                 VARCHAR2(20),
  CGC_CPF             VARCHAR2(18),
  INSCRICAO_ESTADUAL  VARCHAR2(20),
  TIPO_PESSOA         VARCHAR2(1),
  ID_ENTIDADE         NUMBER(10),
  ENDERECO            VARCHAR2(100),
  CEP                 VARCHAR2(9),
  CIDADE              VARCHAR2(60),
  UF                  VARCHAR2(2),
  EMAIL_FINANCEIRO    VARCHAR2(200),
  ATIVO               NUMBER(1) DEFAULT 1,
  BAIRRO                VARCHAR2(60),
  CODIGO_REPRESENTANTE  NUMBER(10),
  CONSTRAINT PK_CLIENTE PRIMARY KEY (CODIGO_CLIENTE)
);
CREATE SEQUENCE ORVEX_FIN.SQ_CLIENTE START WITH 10001;

-- The street number, and the collection address where it differs from the customer's own.
ALTER TABLE ORVEX_FIN.CLIENTE ADD (
  NUMERO              VARCHAR2(10),
  ENDERECO_COBRANCA   VARCHAR2(100),
  NUMERO_COBRANCA     VARCHAR2(10),
  BAIRRO_COBRANCA     VARCHAR2(60),
  CEP_COBRANCA        VARCHAR2(9),
  CIDADE_COBRANCA     VARCHAR2(60),
  UF_COBRANCA         VARCHAR2(2)
);
-- The ledger account of a client paid by a payable title.
ALTER TABLE ORVEX_FIN.CLIENTE ADD (
  CODIGO_CONTA_CONTABIL  NUMBER(10)
);
-- A client with UTILIZA_MORA_DIARIA 1 is charged its own daily interest on its slips.
ALTER TABLE ORVEX_FIN.CLIENTE ADD (
  UTILIZA_MORA_DIARIA     NUMBER(1),
  PERCENTUAL_MORA_DIARIA  NUMBER(9,4)
);
-- The customer's phone and free-trade-zone registration, as the NF-e recipient records print them.
ALTER TABLE ORVEX_FIN.CLIENTE ADD (
  FONE                    VARCHAR2(20),
  SUFRAMA                 VARCHAR2(20),
  DATA_VALIDADE_SUFRAMA   DATE
);
