-- The layout of the payment receipts of payable titles ("LAYOUT_B" to "LAYOUT_F"; any other
-- value, or none, the receipt per title).
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  IMPRIME_RECIBO_PAGAR  VARCHAR2(20)
);
