-- What the purchase-order list reads of a production line: only active slaughter lines
-- ('M') are offered, and the line says whether orders come through the integration API.
ALTER TABLE ORVEX_PCP.LINHA_PRODUCAO ADD (
  ATIVA                       NUMBER(1) DEFAULT 1,
  TIPO_PROCESSO               VARCHAR2(1) DEFAULT 'M',
  UTILIZA_INTEG_API_TERVALIA  NUMBER(1) DEFAULT 0
);
