-- What the cancellation of a note shipped by reader asks: a physical reception of type 'N'
-- closed (DATA_ENCERRAMENTO) for the outgoing invoice, when the company demands one for a
-- withdrawn sale (EXIGE_RECEPCAO_CANCELAMENTO 1) or makes it itself (REALIZA_RECEPCAO_AUTO 1);
-- a loading list EXPEDIDO 1 has left the dock.
ALTER TABLE ORVEX_VEN.RECEPCAO_PRODUTO ADD (
  TIPO_RECEPCAO          VARCHAR2(1),
  DATA_RECEPCAO          DATE,
  DATA_ENCERRAMENTO      DATE,
  CODIGO_EMPRESA         NUMBER(4),
  SEQUENCIAL_NOTA_SAIDA  NUMBER(10)
);
ALTER TABLE ORVEX_VEN.PARAMETROS ADD (
  EXIGE_RECEPCAO_CANCELAMENTO  NUMBER(1) DEFAULT 0,
  REALIZA_RECEPCAO_AUTO        NUMBER(1) DEFAULT 0
);
ALTER TABLE ORVEX_VEN.ROMANEIO ADD EXPEDIDO NUMBER(1) DEFAULT 0;
