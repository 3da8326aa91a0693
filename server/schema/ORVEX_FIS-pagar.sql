-- The currency (index) a company keeps its books in.
ALTER TABLE ORVEX_FIS.EMPRESA ADD (
  CODIGO_INDICE  NUMBER(6) DEFAULT 1
);
