-- The parties of a CT-e and which of them takes the service (TOMADOR_PAPEL 0 sender, 1 shipper,
-- 2 receiver, 3 recipient, 4 another taker, named in ID_ENTIDADE_TOMADOR).
ALTER TABLE ORVEX_FIS.CTE ADD (
  TOMADOR_PAPEL             NUMBER(1),
  ID_ENTIDADE_REMETENTE     NUMBER(10),
  ID_ENTIDADE_EXPEDIDOR     NUMBER(10),
  ID_ENTIDADE_RECEBEDOR     NUMBER(10),
  ID_ENTIDADE_DESTINATARIO  NUMBER(10),
  ID_ENTIDADE_TOMADOR       NUMBER(10)
);
