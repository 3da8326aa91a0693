-- Until when the goods of an incoming batch keep (when they were made: the traceability columns).
ALTER TABLE ORVEX_PCP.LOTE_ENTRADA ADD (
  DATA_VALIDADE  DATE
);
