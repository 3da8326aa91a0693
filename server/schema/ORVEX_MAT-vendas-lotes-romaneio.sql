-- The material's item type in the fiscal books.
ALTER TABLE ORVEX_MAT.MATERIAL ADD (
  ID_TIPO_ITEM_EFD  NUMBER(6)
);
