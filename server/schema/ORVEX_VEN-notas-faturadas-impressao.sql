-- Printing billed invoices. On numbered pre-printed forms (CONTROLA_FORMULARIO above 0) the
-- first number is asked; IMPRIME_NOTA_SAIDA names the invoice print entry.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  CONTROLA_FORMULARIO  NUMBER(1) DEFAULT 0,
  IMPRIME_NOTA_SAIDA   VARCHAR2(100)
);
-- 1: an order whose titles do not sum to its invoices' value cannot be printed at all.
ALTER TABLE ORVEX_VEN.PARAMETROS ADD TRAVAR_FAT_VALOR_DIVERGENTE NUMBER(1) DEFAULT 0;
-- The last invoice number printed on a company's forms; printing advances it and the next
-- print suggests the one after it.
CREATE TABLE ORVEX_MAT.NOTA_SAIDA_SEQUENCIA (
  CODIGO_EMPRESA   NUMBER(4) NOT NULL,
  SEQUENCIA_NOTA   NUMBER(10) DEFAULT 0,
  CONSTRAINT PK_NOTA_SAIDA_SEQUENCIA PRIMARY KEY (CODIGO_EMPRESA)
);
