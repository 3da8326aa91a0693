-- What the item editor of a manual outgoing invoice computes for an item: its share of the
-- invoice's expenses, the typed or computed IPI value, the withheld ST, the ICMS relief, ISS and
-- the rates of the other taxes, and the PIS/COFINS revenue nature and note of method B.
-- (The file sorts after notas-entrada, which creates the item table.)
ALTER TABLE ORVEX_MAT.ITEM_NOTA_SERVICO ADD (
  DESPESAS_ACESSORIAS             NUMBER(15,2),
  FORMATO_ICMS_ST_RETIDO          VARCHAR2(1),
  BASE_CALCULO_ICMS_ST_RETIDO     NUMBER(15,2),
  ALIQUOTA_RED_ICMS_ST_RETIDO     NUMBER(7,4),
  ALIQUOTA_ICMS_ST_RETIDO         NUMBER(7,4),
  VALOR_ICMS_ST_RETIDO            NUMBER(15,2),
  ALIQUOTA_DESONERACAO            NUMBER(7,4),
  VALOR_DESONERACAO               NUMBER(15,2),
  ID_NATUREZA_RECEITA_PIS_COFINS  NUMBER(10),
  ID_OBSERVACAO_PIS_COFINS        NUMBER(10),
  BASE_CALCULO_ISS                NUMBER(15,2),
  VALOR_ISS                       NUMBER(15,2),
  IVA_INCISO                      VARCHAR2(10)
);
-- The DIFAL of an interstate sale: the destination's base and rates, the partilha between the
-- two states, the poverty fund and the form of the last calculation ("U", "D" or "N").
ALTER TABLE ORVEX_MAT.ITEM_NOTA_SERVICO ADD (
  BASE_CALCULO_ICMS_UF_DESTINO  NUMBER(15,2),
  ALIQ_ICMS_INTERNA_UF_DESTINO  NUMBER(7,4),
  ALIQ_INT_REDUCAO_DEST_DIFAL   NUMBER(7,4),
  ALIQUOTA_ICMS_INTER           NUMBER(7,4),
  PERCENTUAL_ICMS_INTER_PART    NUMBER(7,4),
  VALOR_ICMS_INTER_UF_DESTINO   NUMBER(15,2),
  VALOR_ICMS_INTER_UF_REM       NUMBER(15,2),
  PERCENTUAL_COMBATE_POBREZA    NUMBER(7,4),
  VALOR_COMBATE_POBREZA         NUMBER(15,2),
  FORMA_CALCULO_DIFAL           VARCHAR2(1)
);
-- The drawback act of an exported item.
ALTER TABLE ORVEX_MAT.ITEM_NOTA_SERVICO ADD NUMERO_DRAWNBACK VARCHAR2(20);
-- What an exported item exports: the incoming invoice of an indirect export or the outgoing
-- batch-formation remittance it draws on, with the export registration (R.E.) and quantity.
CREATE TABLE ORVEX_MAT.ITEM_NOTA_EXPORTACAO (
  ID_ITEM_NOTA_EXPORTACAO       NUMBER(10) NOT NULL,
  SEQUENCIAL_ITEM_NOTA_SERVICO  NUMBER(10) NOT NULL,
  CODIGO_MATERIAL               NUMBER(10),
  SEQUENCIAL_NOTA_ENTRADA       NUMBER(10),
  SEQUENCIAL_NOTA_SAIDA         NUMBER(10),
  QUANTIDADE_EXPORTADA          NUMBER(15,4),
  NUMERO_RE                     VARCHAR2(20),
  CONSTRAINT PK_ITEM_NOTA_EXPORTACAO PRIMARY KEY (ID_ITEM_NOTA_EXPORTACAO)
);
CREATE INDEX ORVEX_MAT.IX_ITEM_NOTA_EXPORTACAO_ITEM ON ORVEX_MAT.ITEM_NOTA_EXPORTACAO (SEQUENCIAL_ITEM_NOTA_SERVICO);
CREATE SEQUENCE ORVEX_MAT.SQ_ITEM_NOTA_EXPORTACAO START WITH 10001;
-- CFOPs of the remittances that form an export batch.
ALTER TABLE ORVEX_MAT.NATUREZA_OPERACAO ADD REMESSA_FORMACAO_LOTE NUMBER(1) DEFAULT 0;
-- Items of an incoming invoice by material, as an indirect export draws on them.
CREATE TABLE ORVEX_MAT.ITEM_ENTRADA (
  SEQUENCIAL_ITEM_ENTRADA   NUMBER(10) NOT NULL,
  SEQUENCIAL_NOTA_ENTRADA   NUMBER(10) NOT NULL,
  CODIGO_MATERIAL           NUMBER(10),
  CODIGO_NATUREZA_OPERACAO  NUMBER(6,1),
  QUANTIDADE                NUMBER(15,4),
  CODIGO_UNIDADE_MEDIDA     VARCHAR2(6),
  CONSTRAINT PK_ITEM_ENTRADA PRIMARY KEY (SEQUENCIAL_ITEM_ENTRADA)
);
