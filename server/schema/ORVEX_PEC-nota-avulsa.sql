-- Truck weighings on the company's scale; a manual outgoing invoice takes the weights and the
-- plate of one that is not cancelled.
CREATE TABLE ORVEX_PEC.PESAGEM (
  ID_PESAGEM     NUMBER(10) NOT NULL,
  CODIGO_EMPRESA NUMBER(4),
  PLACA          VARCHAR2(10),
  UF             VARCHAR2(2),
  PESO_BRUTO     NUMBER(15,3),
  PESO_LIQUIDO   NUMBER(15,3),
  CANCELADO      NUMBER(1) DEFAULT 0,
  DATA_CRIACAO   DATE,
  OBSERVACAO     VARCHAR2(200),
  CONSTRAINT PK_PESAGEM PRIMARY KEY (ID_PESAGEM)
);
