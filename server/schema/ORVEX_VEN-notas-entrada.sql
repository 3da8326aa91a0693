-- Instalments of a payment condition: the NF-e payment indicator of a note that no
-- settlement pays reads their days.
CREATE TABLE ORVEX_VEN.PARCELA_CONDICAO (
  CODIGO_CONDICAO_PAGAMENTO  NUMBER(6) NOT NULL,
  PARCELA                    NUMBER(3) NOT NULL,
  QUANTIDADE_DIAS            NUMBER(4),
  CONSTRAINT PK_PARCELA_CONDICAO PRIMARY KEY (CODIGO_CONDICAO_PAGAMENTO, PARCELA)
);
-- Product items of a billed invoice, with their taxes as the NF-e declares them; a lot row
-- carries the weight of one lot of the item.
CREATE TABLE ORVEX_VEN.ITEM_SAIDA_PRODUTO (
  SEQUENCIAL_ITEM_SAIDA_PRODUTO  NUMBER(10) NOT NULL,
  SEQUENCIAL_NOTA_SAIDA          NUMBER(10) NOT NULL,
  SEQUENCIAL_PRODUTO             NUMBER(10),
  QUANTIDADE                     NUMBER(15,4),
  PESO                           NUMBER(15,4),
  VALOR_UNITARIO                 NUMBER(15,4),
  DESCONTO                       NUMBER(7,4),
  CODIGO_UNIDADE_MEDIDA          VARCHAR2(6),
  CODIGO_NATUREZA_OPERACAO       NUMBER(6,1),
  CODIGO_SITUACAO_TRIBUTARIA     NUMBER(3),
  MODALIDADE_ICMS                NUMBER(1),
  MODALIDADE_ICMS_ST             NUMBER(1),
  BASE_CALCULO_ICMS              NUMBER(15,2),
  ALIQUOTA_ICMS_NFE              NUMBER(7,4),
  VALOR_ICMS_NFE                 NUMBER(15,2),
  ALIQUOTA_REDUCAO               NUMBER(7,4),
  BASE_CALCULO_ICMS_ST           NUMBER(15,2),
  ALIQUOTA_ICMS_ST               NUMBER(7,4),
  VALOR_ICMS_ST                  NUMBER(15,2),
  CST_IPI                        NUMBER(3),
  BASE_CALCULO_IPI               NUMBER(15,2),
  ALIQUOTA_IPI_NFE               NUMBER(7,4),
  VALOR_IPI_NFE                  NUMBER(15,2),
  CST_PIS                        NUMBER(3),
  BASE_CALCULO_PIS               NUMBER(15,2),
  ALIQUOTA_PERCENTUAL_PIS        NUMBER(7,4),
  VALOR_PIS_NFE                  NUMBER(15,2),
  CST_COFINS                     NUMBER(3),
  BASE_CALCULO_COFINS            NUMBER(15,2),
  ALIQUOTA_PERCENTUAL_COFINS     NUMBER(7,4),
  VALOR_COFINS_NFE               NUMBER(15,2),
  CONSTRAINT PK_ITEM_SAIDA_PRODUTO PRIMARY KEY (SEQUENCIAL_ITEM_SAIDA_PRODUTO)
);
CREATE TABLE ORVEX_VEN.ITEM_SAIDA_PRODUTO_LOTE (
  SEQUENCIAL_ITEM_SAIDA_PRODUTO  NUMBER(10) NOT NULL,
  LOTE                           VARCHAR2(20) NOT NULL,
  PESO                           NUMBER(15,4),
  CONSTRAINT PK_ITEM_SAIDA_PRODUTO_LOTE PRIMARY KEY (SEQUENCIAL_ITEM_SAIDA_PRODUTO, LOTE)
);
-- What a category of outgoing note means to the NF-e: notes without fiscal value, complementary
-- notes, and the categories whose taxation text is left out.
ALTER TABLE ORVEX_VEN.CATEGORIA_PEDIDO ADD (
  GERA_DOC_SEM_VALIDADE_FISCAL  NUMBER(1) DEFAULT 0,
  NOTA_COMPLEMENTO              NUMBER(1) DEFAULT 0,
  CALCULA_ICMS_SOBRE_FRETE      NUMBER(1) DEFAULT 0,
  CATEGORIA_SEROSA              NUMBER(1) DEFAULT 0,
  VALIDA_SUFRAMA                NUMBER(1) DEFAULT 0
);
-- 1 when the category sells to a public body: the NF-e text then states the ICMS discounted.
ALTER TABLE ORVEX_VEN.CATEGORIA_PEDIDO ADD (
  VENDA_ORGAO_PUBLICO  NUMBER(1) DEFAULT 0
);
-- Issuers whose billed notes state who produced the goods (with the company's inspection
-- number); NOME_PRODUTOR, when given, names the producer instead of the company.
CREATE TABLE ORVEX_VEN.EMISSOR_DECLARACAO_PRODUCAO (
  CGC            NUMBER(14) NOT NULL,
  NOME_PRODUTOR  VARCHAR2(100),
  CONSTRAINT PK_EMISSOR_DECLARACAO_PRODUCAO PRIMARY KEY (CGC)
);
