-- Outgoing invoices as the billed-invoice windows list them: the customer, the date and the
-- bank whose slips carry the invoice's titles.
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD (
  CODIGO_CLIENTE  NUMBER(10),
  DATA_EMISSAO    DATE,
  VALOR_TOTAL     NUMBER(15,2),
  CODIGO_BANCO    NUMBER(4)
);
