-- The ledger account a commitment is booked to for a company and cost object.
ALTER TABLE ORVEX_GER.EMPENHO_CONTA ADD (
  CODIGO_CONTA_CONTABIL  NUMBER(10)
);
