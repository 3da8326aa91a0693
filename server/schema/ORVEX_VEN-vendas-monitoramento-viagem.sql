-- A company's trip monitoring with the fleet-tracking service: LAYOUT_INTEGRACAO 'R' is that
-- service; its address, login and password, the reason code sent with a cancelled trip and the
-- cold-chain limits and kind of monitoring the trip carries.
ALTER TABLE ORVEX_VEN.PARAMETROS ADD (
  LAYOUT_INTEGRACAO        VARCHAR2(1),
  WEB_SERVICE_HOST         VARCHAR2(200),
  WEB_SERVICE_URL          VARCHAR2(300),
  WEB_SERVICE_USUARIO      VARCHAR2(100),
  WEB_SERVICE_SENHA        VARCHAR2(100),
  CAMINHO_EXPORTACAO_XML   VARCHAR2(300),
  CODIGO_CANCELAMENTO      VARCHAR2(20),
  TIPO_MONITORAMENTO       VARCHAR2(20),
  TEMPERATURA_MINIMA       NUMBER(5),
  TEMPERATURA_MAXIMA       NUMBER(5)
);
-- Carriers whose trucks the fleet-tracking service follows.
ALTER TABLE ORVEX_VEN.TRANSPORTADORA ADD UTILIZA_SISTEMA_MONITORAMENTO NUMBER(1) DEFAULT 0;
-- A romaneio's trip at the fleet-tracking service: STATUS_MONITORAMENTO 'P' to be sent, 'A' sent
-- (PROTOCOLO_ENVIO_MONI the service's protocol), 'C' cancelled; readable copies of the last request
-- and answer. A transshipped romaneio (TRANSBORDO_CARGA 1) travels on its master's truck.
ALTER TABLE ORVEX_VEN.ROMANEIO ADD (
  SEQUENCIAL_ROMANEIO_MESTRE   NUMBER(10),
  POSSUI_ROMANEIO_TRANSBORDO   NUMBER(1) DEFAULT 0,
  ID_PESAGEM                   NUMBER(10),
  STATUS_MONITORAMENTO         VARCHAR2(1),
  PROTOCOLO_ENVIO_MONI         NUMBER(10),
  DATA_ENVIO_MONITORAMENTO     DATE,
  USUARIO_ENVIO_MONITORAMENTO  VARCHAR2(30),
  DATA_CANCELAMENTO_MONI       DATE,
  USUARIO_CANCELAMENTO_MONI    VARCHAR2(30),
  XML_ENVIO_MONITORAMENTO      CLOB,
  XML_RETORNO_MONITORAMENTO    CLOB
);
-- The gross weight of an order item shipped by gross weight (MODO_EMBARQUE 'B').
ALTER TABLE ORVEX_VEN.ITEM_PEDIDO ADD QUANTIDADE_PESO_BRUTO NUMBER(15,3);
