-- The company of an MDF-e and the code of its document model ("58" when none).
ALTER TABLE ORVEX_FIS.MDFE ADD (
  CODIGO_EMPRESA           NUMBER(4),
  MODELO_CODIGO_DOCUMENTO  VARCHAR2(2)
);
