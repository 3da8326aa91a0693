-- REENTREGA 1: the order is a re-delivery of goods that came back.
ALTER TABLE ORVEX_VEN.PEDIDO ADD REENTREGA NUMBER(1) DEFAULT 0;
-- Trip monitoring and traceability integrations of a company's sales; FS-DA contingency
-- allowed unless 0.
ALTER TABLE ORVEX_VEN.PARAMETROS ADD (
  UTILIZA_MONITORAMENTO_VIAGEM  NUMBER(1) DEFAULT 0,
  INTEGRA_SAFE_TRACE            NUMBER(1) DEFAULT 0,
  PERMITE_CONTIGENCIA_FSDA      NUMBER(1) DEFAULT 1
);
