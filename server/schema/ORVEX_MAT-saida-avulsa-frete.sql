-- The freight of an invoice spread over its items when it is closed.
ALTER TABLE ORVEX_MAT.ITEM_NOTA_SERVICO ADD (
  FRETE  NUMBER(15,2)
);
