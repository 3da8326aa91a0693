-- When the goods of an incoming batch were made and until when they keep.
ALTER TABLE ORVEX_PCP.LOTE_ENTRADA ADD (
  DATA_PRODUCAO  DATE,
  DATA_VALIDADE  DATE
);
