-- Schema ORVEX: the installation's global tables.

-- Session hand-over: the host writes its connection parameters here, one row each,
-- and the module reads and deletes them when it takes over the connection. The rows are the
-- session's own: no other session sees, changes or waits on them.
CREATE GLOBAL TEMPORARY TABLE ORVEX.ORVEX_SESSION (
  NAME     VARCHAR2(100) NOT NULL,
  C_VALUE  VARCHAR2(4000),
  N_VALUE  NUMBER
) ON COMMIT PRESERVE ROWS;

-- The one configuration row of the installation; each global switch is a column.
CREATE TABLE ORVEX.CONFIG_ORVEX (
  ATIVA_LOG_AUDITORIA  NUMBER(1),
  VALIDAR_CNPJ_CPF     NUMBER(1)
);

-- The installation's name is the smallest NAME.
CREATE TABLE ORVEX.PARAMETERS (
  NAME   VARCHAR2(100) NOT NULL,
  VALUE  VARCHAR2(400),
  CONSTRAINT PK_PARAMETERS PRIMARY KEY (NAME)
);

-- Audit trail of user actions.
CREATE TABLE ORVEX.LOG_ORVEX (
  USUARIO     VARCHAR2(30),
  DATA        DATE,
  FORM        VARCHAR2(100),
  ACTION      VARCHAR2(30),
  OBSERVACAO  VARCHAR2(4000)
);
CREATE INDEX ORVEX.IX_LOG_ORVEX_DATA ON ORVEX.LOG_ORVEX (DATA);

-- Work table of IN-lists: one value per row, in the column of its type, under a key
-- that the caller chooses. Keys are fixed per use, so each session keeps its own rows.
CREATE GLOBAL TEMPORARY TABLE ORVEX.CLAUSULA_IN (
  CHAVE     NUMBER(10) NOT NULL,
  NUMERO    NUMBER,
  DATA      DATE,
  CARACTER  VARCHAR2(4000)
) ON COMMIT PRESERVE ROWS;
CREATE INDEX ORVEX.IX_CLAUSULA_IN_CHAVE ON ORVEX.CLAUSULA_IN (CHAVE);

-- Application users: default company and the rights that the browse windows and
-- record editors read through PKG_ORVEX (1 denies; Null or 0 allows).
CREATE TABLE ORVEX.USUARIO (
  USERNAME               VARCHAR2(30) NOT NULL,
  NOME                   VARCHAR2(100),
  CODIGO_EMPRESA_PADRAO  NUMBER(4) DEFAULT 1,
  NO_INSERT              NUMBER(1),
  NO_UPDATE              NUMBER(1),
  NO_DELETE              NUMBER(1),
  CONSTRAINT PK_USUARIO PRIMARY KEY (USERNAME)
);

-- The companies each user may work for (ORVEX.PERMISSAO_EMPRESA).
CREATE TABLE ORVEX.USUARIO_EMPRESA (
  USERNAME        VARCHAR2(30) NOT NULL,
  CODIGO_EMPRESA  NUMBER(4) NOT NULL,
  CONSTRAINT PK_USUARIO_EMPRESA PRIMARY KEY (USERNAME, CODIGO_EMPRESA)
);

-- Portuguese texts of server error codes (ORVEX.PKG_ERRO.MENSAGEM_ERRO).
CREATE TABLE ORVEX.MENSAGEM_ERRO (
  CODIGO    NUMBER(5) NOT NULL,
  MENSAGEM  VARCHAR2(400) NOT NULL,
  CONSTRAINT PK_MENSAGEM_ERRO PRIMARY KEY (CODIGO)
);

-- Translations of messages raised by the server packages (ORVEX.PKG_ERRO.MENSAGEM_PKG).
CREATE TABLE ORVEX.MENSAGEM_PACOTE (
  MENSAGEM_ORIGINAL  VARCHAR2(400) NOT NULL,
  MENSAGEM           VARCHAR2(4000) NOT NULL,
  CONSTRAINT PK_MENSAGEM_PACOTE PRIMARY KEY (MENSAGEM_ORIGINAL)
);
