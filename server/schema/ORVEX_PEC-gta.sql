-- Animal transit guides (GTA) of a cattle receiving, with the fee paid for each.
CREATE TABLE ORVEX_PEC.GTA (
  ID_GTA               NUMBER(10) NOT NULL,
  ID_RECEBIMENTO_GADO  NUMBER(10) NOT NULL,
  NUMERO_GTA           VARCHAR2(20),
  SERIE                VARCHAR2(5),
  VALOR_GTA            NUMBER(15,2),
  CONSTRAINT PK_GTA PRIMARY KEY (ID_GTA)
);
