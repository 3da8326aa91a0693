-- ITEM_ESPECIE_NOTA: the cattle-species items of an incoming invoice made by a settlement: their presence marks
-- the invoice automatic. Tax codes are stored as numbers (the NF-e file pads them).
CREATE TABLE ORVEX_PEC.ITEM_ESPECIE_NOTA (
  ID_ITEM_ESPECIE_NOTA       NUMBER(10) NOT NULL,
  SEQUENCIAL_NOTA_ENTRADA    NUMBER(10) NOT NULL,
  ID_ESPECIE_GADO            NUMBER(6),
  CODIGO_UNIDADE_MEDIDA      VARCHAR2(3),
  QUANTIDADE                 NUMBER(15,4),
  PESO                       NUMBER(15,3),
  VALOR_UNITARIO             NUMBER(15,4),
  VALOR_TOTAL                NUMBER(15,2),
  CODIGO_SITUACAO_TRIBUTARIA NUMBER(3),
  MODALIDADE_ICMS            NUMBER(1),
  MODALIDADE_ICMS_ST         NUMBER(1),
  BASE_CALCULO_ICMS          NUMBER(15,2),
  ALIQUOTA_ICMS_NFE          NUMBER(7,2),
  VALOR_ICMS_NFE             NUMBER(15,2),
  REDUCAO_BASE_ICMS          NUMBER(7,2),
  BASE_CALCULO_ICMS_ST       NUMBER(15,2),
  ALIQUOTA_ICMS_ST           NUMBER(7,2),
  VALOR_ICMS_ST              NUMBER(15,2),
  CST_IPI                    NUMBER(3),
  BASE_CALCULO_IPI           NUMBER(15,2),
  ALIQUOTA_IPI_NFE           NUMBER(7,2),
  VALOR_IPI_NFE              NUMBER(15,2),
  CST_PIS                    NUMBER(3),
  BASE_CALCULO_PIS           NUMBER(15,2),
  ALIQUOTA_PERCENTUAL_PIS    NUMBER(7,2),
  VALOR_PIS_NFE              NUMBER(15,2),
  CST_COFINS                 NUMBER(3),
  BASE_CALCULO_COFINS        NUMBER(15,2),
  ALIQUOTA_PERCENTUAL_COFINS NUMBER(7,2),
  VALOR_COFINS_NFE           NUMBER(15,2),
  CONSTRAINT PK_ITEM_ESPECIE_NOTA PRIMARY KEY (ID_ITEM_ESPECIE_NOTA)
);
CREATE SEQUENCE ORVEX_PEC.SQ_ITEM_ESPECIE_NOTA START WITH 10001;
CREATE INDEX ORVEX_PEC.IX_ITEM_ESPECIE_NOTA_NOTA ON ORVEX_PEC.ITEM_ESPECIE_NOTA (SEQUENCIAL_NOTA_ENTRADA);
-- The PIS/COFINS credit of a species item, as a free-text item carries it.
ALTER TABLE ORVEX_PEC.ITEM_ESPECIE_NOTA ADD (
  CODIGO_BASE_CREDITO_PISCOFINS  NUMBER(3),
  CODIGO_TIPO_CREDITO_PISCOFINS  NUMBER(3),
  CRED_PRESUMIDO_PISCOFINS       NUMBER(15,2)
);
-- A species item's head count (items grouped by unit price) and the precocious-animal incentive
-- an item carries (such items are left alone when a settlement's items are computed again).
ALTER TABLE ORVEX_PEC.ITEM_ESPECIE_NOTA ADD QUANTIDADE_CABECAS NUMBER(8);
ALTER TABLE ORVEX_PEC.ITEM_ESPECIE_NOTA ADD INCENTIVO_PRECOCE NUMBER(15,2);
-- A species item's ICMS rate, as the list-price recalculation writes it.
ALTER TABLE ORVEX_PEC.ITEM_ESPECIE_NOTA ADD ALIQUOTA_ICMS NUMBER(7,4);
-- The list value per head a species item was charged its Fundepec and Fundeinfra on.
ALTER TABLE ORVEX_PEC.ITEM_ESPECIE_NOTA ADD (
  VALOR_UNIT_PAUTA_FUNDEPEC    NUMBER(15,2),
  VALOR_UNIT_PAUTA_FUNDEINFRA  NUMBER(15,2)
);
