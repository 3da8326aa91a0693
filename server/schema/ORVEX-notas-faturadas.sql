-- How outgoing billing runs: numbered pre-printed forms (CONTROLA_FORMULARIO 1), billing by
-- order that can be undone (FORMA_FATURAMENTO "P"), invoices added by hand to a romaneio
-- (FATURAMENTO_MANUAL 1) and freight bills of the romaneio's invoices (EXPORTACAO_FRETE 1).
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  CONTROLA_FORMULARIO  NUMBER(1),
  FORMA_FATURAMENTO    VARCHAR2(1),
  FATURAMENTO_MANUAL   NUMBER(1),
  EXPORTACAO_FRETE     NUMBER(1)
);
