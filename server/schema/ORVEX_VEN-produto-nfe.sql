-- How a product is invoiced: its descriptions, fiscal class and units (TIPO_UNIDADE 'U' by
-- the unit, 'P' by weight).
ALTER TABLE ORVEX_VEN.PRODUTO ADD (
  DESCRICAO_FATURAMENTO        VARCHAR2(120),
  DESCRICAO_EXPORTACAO         VARCHAR2(120),
  CODIGO_CLASSIFICACAO_FISCAL  NUMBER(10),
  CODIGO_UNIDADE_MEDIDA        VARCHAR2(6),
  CODIGO_UNIDADE_PESO          VARCHAR2(6),
  TIPO_UNIDADE                 VARCHAR2(1)
);
