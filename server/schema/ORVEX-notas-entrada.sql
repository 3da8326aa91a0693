-- Switches of the incoming-invoice editor: the document-number edit, the complementary number
-- with its "a", and the commitment and cost-object fields, each shown when 1.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  DOCUMENTO_NOTA_ENTRADA        NUMBER(1) DEFAULT 0,
  VISUALIZA_NUMERO_COMPLEMENTO  NUMBER(1) DEFAULT 0,
  UTILIZA_OBJETO_CUSTO_ENTRADA  NUMBER(1) DEFAULT 0
);
