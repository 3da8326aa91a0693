-- The receivings of an order and its modification log: who modified an approved order and
-- when, and the receiving order a receiving was moved from when the order was linked to it.
ALTER TABLE ORVEX_PEC.MODIFICA_OC ADD (
  DATA     DATE,
  USUARIO  VARCHAR2(30)
);
CREATE SEQUENCE ORVEX_PEC.SQ_MODIFICA_OC START WITH 10001;
ALTER TABLE ORVEX_PEC.RECEBIMENTO_GADO ADD (
  ID_ORDEM_COMPRA_ORIGEM  NUMBER(10),
  DATA_EMISSAO            DATE,
  PLACA_CAMINHAO          VARCHAR2(10),
  CONFERENTE              VARCHAR2(60),
  OBSERVACAO              VARCHAR2(2000)
);
-- A receiving order names where its cattle come from: its owner ('C') or a free text.
ALTER TABLE ORVEX_PEC.ORDEM_COMPRA_GADO ADD (
  TIPO_PROCEDENCIA  VARCHAR2(1)
);
