-- What the items of a manual outgoing invoice read of products, categories and entities.
-- QUANTIDADE_CAIXA 1 marks the unit product of a material, whose ICMS group the item follows;
-- NATUREZA 'S' a service product; TRIBUTA_IPI 1 takes the classification's IPI rate.
ALTER TABLE ORVEX_VEN.PRODUTO ADD (
  CODIGO_MATERIAL   NUMBER(10),
  QUANTIDADE_CAIXA  NUMBER(9,3) DEFAULT 1,
  NATUREZA          VARCHAR2(1),
  TRIBUTA_IPI       NUMBER(1) DEFAULT 0
);
-- LANCAR_ITEM_VALOR_TOTAL: the clerk types an item's total, the unit price follows;
-- OPERACAO_CONTROLE_PATRIMONIAL of a patrimony category: "B" write-off, "T" transfer or another.
ALTER TABLE ORVEX_VEN.CATEGORIA_PEDIDO ADD (
  LANCAR_ITEM_VALOR_TOTAL        NUMBER(1) DEFAULT 0,
  OPERACAO_CONTROLE_PATRIMONIAL  VARCHAR2(1)
);
ALTER TABLE ORVEX_VEN.ENTIDADE ADD (
  SIMPLES_NACIONAL       NUMBER(1) DEFAULT 0,
  NAO_CONTRIBUINTE_ICMS  NUMBER(1) DEFAULT 0
);
-- The poverty-fund rate of a state for a fiscal classification.
CREATE TABLE ORVEX_VEN.ALIQUOTA_FUNDO_POBREZA (
  UF                           VARCHAR2(2) NOT NULL,
  ID_CLASSIFICACAO_FISCAL      NUMBER(10) NOT NULL,
  PERCENTUAL_FUNDO_POBREZA     NUMBER(7,4),
  CONSTRAINT PK_ALIQUOTA_FUNDO_POBREZA PRIMARY KEY (UF, ID_CLASSIFICACAO_FISCAL)
);
