-- The layout of the payables' receipts: LAYOUT_B to LAYOUT_F, anything else the one per title.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  IMPRIME_RECIBO_PAGAR  VARCHAR2(10)
);
