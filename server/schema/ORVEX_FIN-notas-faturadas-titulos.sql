-- The commitment and title species a charge species gives the receivable titles of a billed
-- invoice: the invoice's titles list shows only titles with a commitment.
ALTER TABLE ORVEX_FIN.ESPECIE_COBRANCA ADD (
  CODIGO_EMPENHO             NUMBER(15),
  SEQUENCIAL_ESPECIE_TITULO  NUMBER(6)
);
