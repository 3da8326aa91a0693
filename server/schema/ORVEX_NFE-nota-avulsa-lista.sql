-- The document model of a fiscal document; "55" when it has none.
ALTER TABLE ORVEX_NFE.NOTA_FISCAL ADD ID_MODELO_DOCUMENTO_EFD NUMBER(6);
