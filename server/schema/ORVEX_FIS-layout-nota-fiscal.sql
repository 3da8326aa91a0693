-- Print layouts of invoices printed on pre-printed forms: one report template per row, found by
-- its DESCRICAO (upper case) and kept in LAYOUT in the report engine's text form.
CREATE TABLE ORVEX_FIS.LAYOUT_NOTA_FISCAL (
  ID_LAYOUT_NOTA_FISCAL  NUMBER(10) NOT NULL,
  DESCRICAO              VARCHAR2(40),
  LAYOUT                 BLOB,
  CONSTRAINT PK_LAYOUT_NOTA_FISCAL PRIMARY KEY (ID_LAYOUT_NOTA_FISCAL)
);
CREATE SEQUENCE ORVEX_FIS.SQ_LAYOUT_NOTA_FISCAL START WITH 10001;
