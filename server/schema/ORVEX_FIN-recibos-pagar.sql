-- 1 when a settlement type pays payable titles: the payables' receipts list only those payments.
ALTER TABLE ORVEX_FIN.TIPO_BAIXA ADD (
  PAGAR  NUMBER(1) DEFAULT 0
);
