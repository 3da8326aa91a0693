-- REENTREGA 1: the order is a re-delivery of goods that came back.
ALTER TABLE ORVEX_VEN.PEDIDO ADD REENTREGA NUMBER(1) DEFAULT 0;
-- Trip monitoring and traceability integrations of a company's sales; FS-DA contingency
-- allowed unless 0.
ALTER TABLE ORVEX_VEN.PARAMETROS ADD (
  UTILIZA_MONITORAMENTO_VIAGEM  NUMBER(1) DEFAULT 0,
  INTEGRA_SAFE_TRACE            NUMBER(1) DEFAULT 0,
  PERMITE_CONTIGENCIA_FSDA      NUMBER(1) DEFAULT 1
);
-- A re-delivery order's deliveries: SITUACAO 'F' once the goods went out again on the list
-- SEQUENCIAL_ROMANEIO_REENTREGA.
CREATE TABLE ORVEX_VEN.CONTROLE_PEDIDO_ENTREGAS (
  ID_CONTROLE_PEDIDO_ENTREGA     NUMBER(10) NOT NULL,
  SEQUENCIAL_PEDIDO              NUMBER(10) NOT NULL,
  SEQUENCIAL_ROMANEIO_REENTREGA  NUMBER(10),
  SITUACAO                       VARCHAR2(1),
  CONSTRAINT PK_CONTROLE_PEDIDO_ENTREGAS PRIMARY KEY (ID_CONTROLE_PEDIDO_ENTREGA)
);
-- MODO_EMBARQUE 'L': the item is shipped by reading its boxes at the dock.
ALTER TABLE ORVEX_VEN.ITEM_PEDIDO ADD MODO_EMBARQUE VARCHAR2(1);
-- DISTRIBUIR 1: the list's load goes to a distribution point, not to the customers themselves.
ALTER TABLE ORVEX_VEN.ROMANEIO ADD DISTRIBUIR NUMBER(1) DEFAULT 0;
