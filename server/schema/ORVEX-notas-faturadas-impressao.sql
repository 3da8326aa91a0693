-- Printing billed invoices: IMPRIME_NOTA_SAIDA names the invoice print entry.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD IMPRIME_NOTA_SAIDA VARCHAR2(100);
