-- The item types of the fiscal books (EFD): a material with one is stock the books follow.
CREATE TABLE ORVEX_FIS.TIPO_ITEM_EFD (
  ID_TIPO_ITEM_EFD  NUMBER(6) NOT NULL,
  CODIGO            VARCHAR2(2),
  DESCRICAO         VARCHAR2(60),
  CONSTRAINT PK_TIPO_ITEM_EFD PRIMARY KEY (ID_TIPO_ITEM_EFD)
);
