-- Slaughter lots of an order: DATA_FECHAMENTO closes its slaughter schedule.
CREATE TABLE ORVEX_PEC.LOTE_ABATE (
  ID_LOTE_ABATE         NUMBER(10) NOT NULL,
  ID_ORDEM_COMPRA_GADO  NUMBER(10) NOT NULL,
  DATA_ABATE            DATE,
  DATA_FECHAMENTO       DATE,
  QUANTIDADE_PREVISTA   NUMBER(8),
  CONSTRAINT PK_LOTE_ABATE PRIMARY KEY (ID_LOTE_ABATE)
);
CREATE SEQUENCE ORVEX_PEC.SQ_LOTE_ABATE START WITH 10001;
-- Release of the lot for billing (by the buyer, or through the price workflow).
ALTER TABLE ORVEX_PEC.LOTE_ABATE ADD (
  DATA_LIBERACAO_FAT     DATE,
  DATA_LIBERACAO_FAT_WF  DATE
);
-- Settlement of a lot: closed (SITUACAO_LOTE 'C'), whole (INTEGRAL 1) or partly settled,
-- and its precocious-animal incentive, used once a settlement generated its items.
ALTER TABLE ORVEX_PEC.LOTE_ABATE ADD (
  NUMERO_LOTE          NUMBER(10),
  SITUACAO_LOTE        VARCHAR2(1),
  INTEGRAL             NUMBER(1) DEFAULT 1,
  HABILITADO_UE        NUMBER(1) DEFAULT 0,
  VALOR_INCENTIVO      NUMBER(15,4),
  EH_NOVILHO_PRECOCE   NUMBER(1) DEFAULT 0,
  INCENTIVO_UTILIZADO  NUMBER(1) DEFAULT 0
);
