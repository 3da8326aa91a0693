-- Installation switches read by the ICMS tax-group windows (1 on, 0 or Null off), and the
-- country code of the installation's company (5860 switches the rule editor to its short
-- layout).
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  PLANO_CONTAS_UNIFICADO      NUMBER(1) DEFAULT 0,
  UTILIZA_CREDITO_PRESUMIDO   NUMBER(1) DEFAULT 0,
  UTILIZA_ICMS_ST_ANTECIPADO  NUMBER(1) DEFAULT 0,
  UTILIZA_FUNDERSUL           NUMBER(1) DEFAULT 0,
  CODIGO_PAIS_EMPRESA         NUMBER(6)
);
