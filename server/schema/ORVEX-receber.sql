-- UTILIZA_EMPRESA_LOCAL 1: a title's bank accounts are those of its company and branches;
-- CONTA_CORRENTE_TITULO_RECEBER 1: a title names its own bank account.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  UTILIZA_EMPRESA_LOCAL          NUMBER(1) DEFAULT 0,
  CONTA_CORRENTE_TITULO_RECEBER  NUMBER(1) DEFAULT 1
);
-- CALCULO_MORA / CALCULO_MULTA "METODO_C": the charge species' interest rate is the daily amount
-- and its fine rate a percentage of the value (the reverse otherwise);
-- UTILIZA_EMITENTE_TITULO 1: a various title may name an issuing client;
-- FILTRA_AGENTE_TITULO_RECEBER 1: the agent lookup offers only the client's agents.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  CALCULO_MORA                   VARCHAR2(20),
  CALCULO_MULTA                  VARCHAR2(20),
  UTILIZA_EMITENTE_TITULO        NUMBER(1) DEFAULT 1,
  FILTRA_AGENTE_TITULO_RECEBER   NUMBER(1) DEFAULT 0
);
-- 1 when bank movements are numbered by their key: a settlement proposes it as the document
-- and refuses a document number already used for the species and account.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  GERA_DOC_SEQUENCIAL_BANCARIO  NUMBER(1) DEFAULT 0
);
