-- The incoming invoice written for a CT-e's freight letter names its letter.
ALTER TABLE ORVEX_MAT.NOTA_ENTRADA ADD (
  SEQUENCIAL_CARTA_FRETE  NUMBER(10)
);
