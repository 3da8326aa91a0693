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
