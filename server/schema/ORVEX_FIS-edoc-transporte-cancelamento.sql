-- What the cancellation of a CT-e reads and writes of it: its situation, the date it was
-- cancelled and the justification typed for it.
ALTER TABLE ORVEX_FIS.CTE ADD (
  SITUACAO                    VARCHAR2(1),
  DATA_CANCELAMENTO           DATE,
  JUSTIFICATIVA_CANCELAMENTO  VARCHAR2(256)
);
