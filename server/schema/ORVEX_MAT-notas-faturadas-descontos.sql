-- Discounts of a billed invoice, keyed by their own id, by type: PR promotional, ES special, CO
-- granted, TR exchange, SF Suframa, IC ICMS waived. ITEM keeps numbering the invoice's rows.
ALTER TABLE ORVEX_MAT.NOTA_SAIDA_DESCONTO ADD (
  ID_NOTA_SAIDA_DESCONTO  NUMBER(10),
  TIPO                    VARCHAR2(2)
);
CREATE SEQUENCE ORVEX_MAT.SQ_NOTA_SAIDA_DESCONTO START WITH 10001;
