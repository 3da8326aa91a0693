-- The road freight bill (CTRC) of a billed invoice; an invoice of a romaneio without one still
-- has its freight to generate.
CREATE TABLE ORVEX_PEC.FRETE_CTRC (
  ID_FRETE_CTRC          NUMBER(10) NOT NULL,
  SEQUENCIAL_ROMANEIO    NUMBER(10),
  SEQUENCIAL_NOTA_SAIDA  NUMBER(10),
  NUMERO_CTRC            NUMBER(10),
  VALOR_FRETE            NUMBER(15,2),
  SITUACAO               VARCHAR2(1),
  CONSTRAINT PK_FRETE_CTRC PRIMARY KEY (ID_FRETE_CTRC)
);
CREATE SEQUENCE ORVEX_PEC.SQ_FRETE_CTRC START WITH 10001;
