-- What an NF-e item carries into the TX2 document, whatever the note's direction: product, taxes
-- as computed when the note was typed, the customer's order and the item's own export record.
-- Amounts are kept as numbers; the item tag query formats them.
ALTER TABLE ORVEX_NFE.ITEM_NOTA ADD (
  NUMERO_ITEM                  NUMBER(4),
  SEQUENCIAL_PRODUTO           NUMBER(10),
  DESCRICAO                    VARCHAR2(120),
  CODIGO_ITEM_CLIENTE          VARCHAR2(30),
  EAN                          VARCHAR2(14),
  DUN14                        VARCHAR2(14),
  CODIGO_BARRA                 VARCHAR2(30),
  CODIGO_BARRA_TRIB            VARCHAR2(30),
  NCM                          VARCHAR2(8),
  CEST                         VARCHAR2(7),
  CODIGO_BENEFICIO             VARCHAR2(10),
  CFOP                         NUMBER(4),
  UNIDADE_MEDIDA               VARCHAR2(6),
  UNIDADE_COMERCIAL            VARCHAR2(6),
  QUANTIDADE_COMERCIAL         NUMBER(15,4),
  VALOR_UNITARIO_COMERCIAL     NUMBER(21,10),
  QUANTIDADE_TRIBUTAVEL        NUMBER(15,4),
  VALOR_FRETE                  NUMBER(15,2),
  VALOR_SEGURO                 NUMBER(15,2),
  VALOR_DESCONTO               NUMBER(15,2),
  VALOR_OUTRAS                 NUMBER(15,2),
  INFORMACOES_ADICIONAIS       VARCHAR2(500),
  ORIGEM                       NUMBER(1),
  TAG_ICMS                     VARCHAR2(3),
  CST_ICMS                     VARCHAR2(3),
  MODALIDADE_BC                NUMBER(1),
  BASE_ICMS                    NUMBER(15,2),
  ALIQUOTA_ICMS                NUMBER(7,4),
  VALOR_ICMS                   NUMBER(15,2),
  PERC_REDUCAO_BC              NUMBER(7,4),
  MODALIDADE_BC_ST             NUMBER(1),
  PERC_MVA_ST                  NUMBER(7,4),
  BASE_ICMS_ST                 NUMBER(15,2),
  ALIQUOTA_ICMS_ST             NUMBER(7,4),
  VALOR_ICMS_ST                NUMBER(15,2),
  PERC_REDUCAO_BC_ST           NUMBER(7,4),
  BASE_ST_RETIDO               NUMBER(15,2),
  VALOR_ST_RETIDO              NUMBER(15,2),
  ALIQUOTA_ST_CONSUMIDOR       NUMBER(7,4),
  VALOR_ICMS_SUBSTITUTO        NUMBER(15,2),
  BASE_FCP_ST_RETIDO           NUMBER(15,2),
  ALIQUOTA_FCP_ST_RETIDO       NUMBER(7,4),
  VALOR_FCP_ST_RETIDO          NUMBER(15,2),
  ALIQUOTA_FCP                 NUMBER(7,4),
  BASE_FCP                     NUMBER(15,2),
  VALOR_FCP                    NUMBER(15,2),
  BASE_FCP_ST                  NUMBER(15,2),
  ALIQUOTA_FCP_ST              NUMBER(7,4),
  VALOR_FCP_ST                 NUMBER(15,2),
  VALOR_ICMS_DESONERADO        NUMBER(15,2),
  MOTIVO_DESONERACAO           NUMBER(2),
  VALOR_ICMS_OPERACAO          NUMBER(15,2),
  PERC_DIFERIMENTO             NUMBER(7,4),
  VALOR_ICMS_DIFERIDO          NUMBER(15,2),
  ALIQUOTA_CREDITO_SN          NUMBER(7,4),
  VALOR_CREDITO_SN             NUMBER(15,2),
  CODIGO_ENQUADRAMENTO_IPI     VARCHAR2(3),
  TAG_IPI                      VARCHAR2(2),
  CST_IPI                      VARCHAR2(2),
  BASE_IPI                     NUMBER(15,2),
  ALIQUOTA_IPI                 NUMBER(7,4),
  VALOR_IPI                    NUMBER(15,2),
  BASE_II                      NUMBER(15,2),
  DESPESAS_ADUANEIRAS          NUMBER(15,2),
  VALOR_II                     NUMBER(15,2),
  VALOR_IOF                    NUMBER(15,2),
  CST_PIS                      VARCHAR2(2),
  BASE_PIS                     NUMBER(15,2),
  ALIQUOTA_PIS                 NUMBER(7,4),
  VALOR_PIS                    NUMBER(15,2),
  CST_COFINS                   VARCHAR2(2),
  BASE_COFINS                  NUMBER(15,2),
  ALIQUOTA_COFINS              NUMBER(7,4),
  VALOR_COFINS                 NUMBER(15,2),
  CODIGO_ANP                   NUMBER(9),
  DESCRICAO_ANP                VARCHAR2(95),
  UF_CONSUMO                   VARCHAR2(2),
  VALOR_TOTAL_TRIBUTOS         NUMBER(15,2),
  BASE_UF_DESTINO              NUMBER(15,2),
  ALIQUOTA_FCP_UF_DESTINO      NUMBER(7,4),
  ALIQUOTA_INTERNA_UF_DESTINO  NUMBER(7,4),
  ALIQUOTA_INTERESTADUAL       NUMBER(7,4),
  PERC_PARTILHA                NUMBER(7,4),
  VALOR_FCP_UF_DESTINO         NUMBER(15,2),
  VALOR_ICMS_UF_DESTINO        NUMBER(15,2),
  VALOR_ICMS_UF_REMETENTE      NUMBER(15,2),
  PEDIDO_CLIENTE               VARCHAR2(30),
  ITEM_PEDIDO_CLIENTE          NUMBER(6),
  NUMERO_DRAWBACK              VARCHAR2(20),
  EXP_NUMERO_RE                VARCHAR2(12),
  EXP_CHAVE_NFE                VARCHAR2(44),
  EXP_QUANTIDADE               NUMBER(15,4)
);

-- The import declaration of an incoming item: one per item; the intermediary entity's postal
-- code gives the third party's state, the exporter entity its document.
CREATE TABLE ORVEX_NFE.ITEM_NOTA_DI (
  ID_ITEM_NOTA               NUMBER(10) NOT NULL,
  NUMERO_DI                  NUMBER(12),
  DATA_DESEMBARACO           DATE,
  LOCAL_DESEMBARACO          VARCHAR2(60),
  UF_DESEMBARACO             VARCHAR2(2),
  VIA_TRANSPORTE             NUMBER(2),
  DESPESAS_ADUANEIRAS        NUMBER(15,2),
  TIPO_INTERMEDIO            NUMBER(1),
  ID_ENTIDADE_INTERMEDIARIO  NUMBER(10),
  ID_ENTIDADE_EXPORTADOR     NUMBER(10),
  CONSTRAINT PK_ITEM_NOTA_DI PRIMARY KEY (ID_ITEM_NOTA)
);

-- The additions of an item's import declaration, in the order they were typed.
CREATE TABLE ORVEX_NFE.ITEM_NOTA_DI_ADICAO (
  ID_ITEM_NOTA_DI_ADICAO  NUMBER(10) NOT NULL,
  ID_ITEM_NOTA            NUMBER(10) NOT NULL,
  NUMERO_ADICAO           NUMBER(3),
  CODIGO_FABRICANTE       VARCHAR2(60),
  VALOR_DESCONTO          NUMBER(15,2),
  NUMERO_DRAWBACK         VARCHAR2(20),
  CONSTRAINT PK_ITEM_NOTA_DI_ADICAO PRIMARY KEY (ID_ITEM_NOTA_DI_ADICAO)
);
CREATE INDEX ORVEX_NFE.IX_ITEM_NOTA_DI_ADICAO ON ORVEX_NFE.ITEM_NOTA_DI_ADICAO (ID_ITEM_NOTA);

-- The export registrations an outgoing item is shipped under.
CREATE TABLE ORVEX_NFE.ITEM_NOTA_EXPORTACAO (
  ID_ITEM_NOTA_EXPORTACAO  NUMBER(10) NOT NULL,
  ID_ITEM_NOTA             NUMBER(10) NOT NULL,
  NUMERO_RE                VARCHAR2(12),
  CHAVE_NFE                VARCHAR2(44),
  QUANTIDADE_EXPORTADA     NUMBER(15,4),
  CONSTRAINT PK_ITEM_NOTA_EXPORTACAO PRIMARY KEY (ID_ITEM_NOTA_EXPORTACAO)
);
CREATE INDEX ORVEX_NFE.IX_ITEM_NOTA_EXPORTACAO ON ORVEX_NFE.ITEM_NOTA_EXPORTACAO (ID_ITEM_NOTA);

-- A return of value only ('V') moves no goods: its items carry zero quantities.
ALTER TABLE ORVEX_NFE.NOTA_FISCAL ADD (
  TIPO_DEVOLUCAO  VARCHAR2(1)
);
