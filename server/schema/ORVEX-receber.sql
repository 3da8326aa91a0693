-- UTILIZA_EMPRESA_LOCAL 1: a title's bank accounts are those of its company and branches;
-- CONTA_CORRENTE_TITULO_RECEBER 1: a title names its own bank account.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  UTILIZA_EMPRESA_LOCAL          NUMBER(1) DEFAULT 0,
  CONTA_CORRENTE_TITULO_RECEBER  NUMBER(1) DEFAULT 1
);
