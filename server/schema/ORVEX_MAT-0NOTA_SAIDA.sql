-- Outgoing invoices as the billed-invoice windows list them: the customer, the date and the
-- bank whose slips carry the invoice's titles.
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD (
  CODIGO_CLIENTE  NUMBER(10),
  DATA_EMISSAO    DATE,
  VALOR_TOTAL     NUMBER(15,2),
  CODIGO_BANCO    NUMBER(4)
);
-- NOTA_SAIDA is the invoice's number as billing prints it, DATA_SAIDA the day the goods left,
-- SEQUENCIAL_ROMANEIO the load list they left on.
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD (
  NOTA_SAIDA           NUMBER(9),
  DATA_SAIDA           DATE,
  SEQUENCIAL_ROMANEIO  NUMBER(10)
);
-- Species and series of the note: the numbering of new incoming invoices continues after the
-- outgoing notes of the same species and series.
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD (
  ESPECIE  VARCHAR2(5),
  SERIE    VARCHAR2(3)
);
-- What the NF-e record file of an outgoing note reads of it: its order, category, carrier,
-- totals, volumes, texts and the note it complements.
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD (
  SEQUENCIAL_PEDIDO            NUMBER(10),
  SEQUENCIAL_CATEGORIA_PEDIDO  NUMBER(6),
  ID_NOTA_FISCAL               NUMBER(10),
  ID_NOTA_FISCAL_REFERENCIA    NUMBER(10),
  CHAVE_ACESSO_NFE             VARCHAR2(44),
  ID_PROPRIEDADE_RURAL         NUMBER(10),
  SEQUENCIAL_TRANSPORTADORA    NUMBER(10),
  CODIGO_CONDICAO_PAGAMENTO    NUMBER(6),
  TIPO_FRETE                   VARCHAR2(1),
  FRETE                        NUMBER(15,2),
  DESCONTO_VALOR               NUMBER(15,2),
  VALOR_IPI                    NUMBER(15,2),
  TOTAL_PRODUTOS               NUMBER(15,2),
  DESPESAS_ACESSORIAS          NUMBER(15,2),
  PESO_LIQUIDO                 NUMBER(15,3),
  PESO_BRUTO                   NUMBER(15,3),
  QUANTIDADE_VOLUMES           NUMBER(10),
  ESPECIE_VOLUMES              VARCHAR2(30),
  MARCA                        VARCHAR2(30),
  PLACA_VEICULO                VARCHAR2(10),
  UF_PLACA                     VARCHAR2(2),
  ORDEM_CARREGAMENTO           VARCHAR2(20),
  SELO_FISCAL                  VARCHAR2(30),
  OBSERVACOES                  VARCHAR2(2000),
  OBSERVACOES_CORPO            VARCHAR2(2000),
  OBSERVACOES_ADICIONAIS       VARCHAR2(2000)
);
-- The freight's ICMS rate, and the farm of an agribusiness customer the goods go to (its
-- address then stands for the customer's on the NF-e).
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD (
  ALIQUOTA_FRETE                NUMBER(7,4),
  SEQUENCIAL_PROPRIEDADE_RURAL  NUMBER(10)
);
