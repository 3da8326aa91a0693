-- The last NF-e number a company took per kind of document ("NE" incoming, "DEM" devolution);
-- a kind's first number continues after every note the company already holds.
CREATE TABLE ORVEX_MAT.NUMERO_NFE (
  CODIGO_EMPRESA  NUMBER(4) NOT NULL,
  TIPO            VARCHAR2(5) NOT NULL,
  ULTIMO_NUMERO   NUMBER(9) NOT NULL,
  CONSTRAINT PK_NUMERO_NFE PRIMARY KEY (CODIGO_EMPRESA, TIPO)
);
