-- Settlements of an order; CANCELADO 1 leaves one out of every check.
CREATE TABLE ORVEX_PEC.ACERTO (
  ID_ACERTO             NUMBER(10) NOT NULL,
  ID_ORDEM_COMPRA_GADO  NUMBER(10) NOT NULL,
  CANCELADO             NUMBER(1) DEFAULT 0,
  CONSTRAINT PK_ACERTO PRIMARY KEY (ID_ACERTO)
);
CREATE SEQUENCE ORVEX_PEC.SQ_ACERTO START WITH 10001;
-- Invoices of a settlement; TIPO_NOTA 'C' marks a complementary one.
CREATE TABLE ORVEX_PEC.ACERTO_NOTA_FISCAL (
  ID_ACERTO                NUMBER(10) NOT NULL,
  SEQUENCIAL_NOTA_ENTRADA  NUMBER(10) NOT NULL,
  TIPO_NOTA                VARCHAR2(1),
  CONSTRAINT PK_ACERTO_NOTA_FISCAL PRIMARY KEY (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA)
);
-- ENCERRADO 1: the settlement is closed and its lots may no longer change.
ALTER TABLE ORVEX_PEC.ACERTO ADD (
  ENCERRADO  NUMBER(1) DEFAULT 0
);
-- The advances deducted from the settlement.
ALTER TABLE ORVEX_PEC.ACERTO ADD VALOR_ADIANTAMENTO NUMBER(15,2);
-- What a settlement's incoming invoice prints: ICMS paid at the origin and the Funrural withheld;
-- the farm the settlement is for.
ALTER TABLE ORVEX_PEC.ACERTO ADD (
  ID_PROPRIEDADE_RURAL  NUMBER(10),
  ICMS_ORIGEM           NUMBER(15,2),
  VALOR_FUNRURAL        NUMBER(15,2)
);
