-- Installation switches read by the cattle-purchase parameters: reception orders of
-- cattle, and manual slaughter lots reserved per cattle owner (1 on).
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  UTILIZA_ORDEM_RECEBIMENTO      NUMBER(1) DEFAULT 0,
  LOTES_ABATE_MANUAL_RESERVADOS  NUMBER(1) DEFAULT 0
);
