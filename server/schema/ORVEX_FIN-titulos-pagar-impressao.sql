-- Settlement types that pay payable titles: the receipts look for their payments.
ALTER TABLE ORVEX_FIN.TIPO_BAIXA ADD (
  PAGAR  NUMBER(1) DEFAULT 0
);
