-- The sales order a receivable title bills, and its value.
ALTER TABLE ORVEX_FIN.TITULO_RECEBER ADD (
  SEQUENCIAL_PEDIDO  NUMBER(10),
  VALOR              NUMBER(15,2)
);
