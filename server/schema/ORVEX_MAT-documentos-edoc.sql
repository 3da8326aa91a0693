-- The delivery receipt (canhoto) of an outgoing invoice comes back signed on DATA_RETORNO_CANHOTO;
-- the e-document manager's "Documentos" lists the customers' receipts still missing.
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD DATA_RETORNO_CANHOTO DATE;
