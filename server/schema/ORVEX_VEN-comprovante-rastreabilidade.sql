-- What the delivery receipts of a company print after the receipts: the slaughter
-- traceability of the orders' carcasses (IMP_RASTREAB_COMPROV_ENTREGA 1), or else the
-- payment-on-delivery stub under the last receipt (IMPRIME_RECIBO_PGTO_ENTREGA 1).
ALTER TABLE ORVEX_VEN.PARAMETROS ADD (
  IMPRIME_RECIBO_PGTO_ENTREGA   NUMBER(1) DEFAULT 0,
  IMP_RASTREAB_COMPROV_ENTREGA  NUMBER(1) DEFAULT 0
);
