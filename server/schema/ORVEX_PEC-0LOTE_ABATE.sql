-- Slaughter lots of an order: DATA_FECHAMENTO closes its slaughter schedule.
CREATE TABLE ORVEX_PEC.LOTE_ABATE (
  ID_LOTE_ABATE         NUMBER(10) NOT NULL,
  ID_ORDEM_COMPRA_GADO  NUMBER(10) NOT NULL,
  DATA_ABATE            DATE,
  DATA_FECHAMENTO       DATE,
  QUANTIDADE_PREVISTA   NUMBER(8),
  OBSERVACOES           VARCHAR2(400),
  CONSTRAINT PK_LOTE_ABATE PRIMARY KEY (ID_LOTE_ABATE)
);
CREATE SEQUENCE ORVEX_PEC.SQ_LOTE_ABATE START WITH 10001;
-- Release of the lot for billing (by the buyer, or through the price workflow).
ALTER TABLE ORVEX_PEC.LOTE_ABATE ADD (
  DATA_LIBERACAO_FAT     DATE,
  DATA_LIBERACAO_FAT_WF  DATE
);
-- The lot as the order's lot tab and the slaughter see it: its number and sequence, its
-- days, the closing of its weighing, its note for the settlement and the live-weight deal.
ALTER TABLE ORVEX_PEC.LOTE_ABATE ADD (
  NUMERO_LOTE            NUMBER(10),
  SEQUENCIA              NUMBER(6),
  DATA                   DATE,
  DATA_INICIO            DATE,
  DATA_FIM               DATE,
  DATA_ENCERRAMENTO      DATE,
  USUARIO_ENCERRAMENTO   VARCHAR2(30),
  SITUACAO_LOTE          VARCHAR2(1),
  OBSERVACOES_ACERTO     VARCHAR2(2000),
  HABILITADO_UE          NUMBER(1) DEFAULT 0,
  PESO_FAZENDA           NUMBER(15,3),
  RENDIMENTO_NEGOCIADO   NUMBER(7,4)
);
-- Settlement of a lot: whole (INTEGRAL 1) or partly settled, and its precocious-animal
-- incentive, used once a settlement generated its items.
ALTER TABLE ORVEX_PEC.LOTE_ABATE ADD (
  INTEGRAL             NUMBER(1) DEFAULT 1,
  VALOR_INCENTIVO      NUMBER(15,4),
  EH_NOVILHO_PRECOCE   NUMBER(1) DEFAULT 0,
  INCENTIVO_UTILIZADO  NUMBER(1) DEFAULT 0
);
CREATE INDEX ORVEX_PEC.IX_LOTE_ABATE_ORDEM ON ORVEX_PEC.LOTE_ABATE (ID_ORDEM_COMPRA_GADO);
-- Animals of the lot that died in transit and in sequestration, confirmed at its closing.
ALTER TABLE ORVEX_PEC.LOTE_ABATE ADD (
  QTDE_MORTOS_VIAGEM     NUMBER(6),
  QTDE_MORTOS_SEQUESTRO  NUMBER(6)
);
