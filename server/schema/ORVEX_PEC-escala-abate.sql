-- A lot of tracked cattle (1) in the day's slaughter schedule.
ALTER TABLE ORVEX_PEC.LOTE_ABATE ADD (
  RASTREADO  NUMBER(1) DEFAULT 0
);
