-- Where an NF-e recipient is in the town table and whether it is a state taxpayer (1; 2 exempt;
-- 9 not a taxpayer).
ALTER TABLE ORVEX_VEN.ENTIDADE ADD (
  CODIGO_MUNICIPIO           NUMBER(7),
  INDICADOR_IE               NUMBER(1) DEFAULT 1
);
-- A sales order's note to the branch, sent as the taxpayer observation of its note.
ALTER TABLE ORVEX_VEN.PEDIDO ADD OBS_CONT VARCHAR2(60);
-- The trailer plates of a loading list and the list it was transferred from.
ALTER TABLE ORVEX_VEN.ROMANEIO ADD (
  PLACA_CARRETA        VARCHAR2(8),
  PLACA_CARRETA2       VARCHAR2(8),
  UF_PLACA_CARRETA     VARCHAR2(2),
  TRANSBORDO_CARGA     NUMBER(10)
);
-- Whether a carrier's fleet may leave the freight out of an intercity operation.
ALTER TABLE ORVEX_VEN.PARAMETROS ADD NAO_ENVIAR_TRANSP_OP_INTERMUN NUMBER(1) DEFAULT 0;
-- The containers of an order loaded with goods bought for indirect export, by the incoming
-- note the goods came on.
CREATE TABLE ORVEX_VEN.CONTAINER_EXPORT_INDIRETA (
  SEQUENCIAL_CONTAINER     NUMBER(10) NOT NULL,
  SEQUENCIAL_PEDIDO        NUMBER(10) NOT NULL,
  NUMERO_CONTAINER         VARCHAR2(20),
  SEQUENCIAL_NOTA_ENTRADA  NUMBER(10) NOT NULL,
  CONSTRAINT PK_CONTAINER_EXPORT_INDIRETA PRIMARY KEY (SEQUENCIAL_CONTAINER)
);
-- An order item exported from the goods of an indirect-export incoming note, or taken from the
-- note of an export batch.
ALTER TABLE ORVEX_VEN.ITEM_PEDIDO ADD (
  SEQUENCIAL_NOTA_ENTRADA_EXPORT  NUMBER(10),
  ID_NOTA_FISCAL_LOTE_EXPORT      NUMBER(10)
);
-- The return-occurrence bulletins: the order whose goods came back on an incoming note.
CREATE TABLE ORVEX_VEN.BOLETIM_OCORRENCIA_DEV (
  ID_BOLETIM_OCORRENCIA_DEV  NUMBER(10) NOT NULL,
  SEQUENCIAL_PEDIDO          NUMBER(10) NOT NULL,
  SEQUENCIAL_NOTA_ENTRADA    NUMBER(10),
  CONSTRAINT PK_BOLETIM_OCORRENCIA_DEV PRIMARY KEY (ID_BOLETIM_OCORRENCIA_DEV)
);
