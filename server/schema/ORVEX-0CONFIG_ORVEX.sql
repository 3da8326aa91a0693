-- Currencies of the installation and the switches the payables and receivables windows read.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  MOEDA_NACIONAL            NUMBER(6) DEFAULT 1,
  MOEDA_ESTRANGEIRA1        NUMBER(6),
  MOEDA_ESTRANGEIRA2        NUMBER(6),
  RECIBO_TITULO_PAGAR       NUMBER(1) DEFAULT 0,
  UTILIZA_ACADEMICO         NUMBER(1) DEFAULT 0,
  APROVACAO_PAGAMENTO       NUMBER(1) DEFAULT 0,
  UTILIZA_REPLICACAO_DADOS  NUMBER(1) DEFAULT 0,
  CALCULO_FATURAMENTO       VARCHAR2(20),
  MASCARA_CNPJ              VARCHAR2(30),
  MASCARA_CPF               VARCHAR2(30)
);
-- 1 when the billing of cattle purchases works from the orders (the order detail window
-- then governs the settlement button).
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  GERA_FATURAMENTO_ORDEM_COMPRA  NUMBER(1) DEFAULT 0
);
-- 1 when the installation recovers IPI: the NF-e item records then carry the IPI group.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  RECUPERA_IPI  NUMBER(1) DEFAULT 0
);
-- 1 when a payable title must name its bank: cheque receipts then leave out titles without one.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  OBRIGATORIO_BANCO_PAGAR  NUMBER(1) DEFAULT 0
);
-- 1 when every cattle purchase must name its procedência, tracked animals or not.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  UTILIZA_RASTREABILIDADE  NUMBER(1) DEFAULT 0
);
-- 1 when exchange gains and losses of receivable titles are kept (the title's "Lucros e
-- Perdas"); CONTA_MOEDA_INTERNACIONAL 1 when receipts in foreign currencies are summed by the
-- currency they were received in rather than the configured ones.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  CONTROLA_LUCRO_PERDA       NUMBER(1) DEFAULT 0,
  CONTA_MOEDA_INTERNACIONAL  NUMBER(1) DEFAULT 0
);
-- What the incoming-invoice editor reads: VALOR_LIQUIDO_TOTAL_NOTA 1 makes the invoice total its
-- net value (products less discounts plus freight, expenses and IPI less retentions);
-- INTEGRACAO_INAC 1 for the Uruguay integration; METODO_PIS_COFINS 'METODO_A' leaves an item's
-- PIS/COFINS columns optional.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  VALOR_LIQUIDO_TOTAL_NOTA  NUMBER(1) DEFAULT 0,
  INTEGRACAO_INAC           NUMBER(1) DEFAULT 0,
  METODO_PIS_COFINS         VARCHAR2(20)
);
-- 1: received cheques are registered from their magnetic line through a reader.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  UTILIZA_LEITOR_CHEQUE  NUMBER(1) DEFAULT 0
);
-- From this date on, the cost split of an invoice's titles is the invoice's own.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD DATA_SISTEMA_CUSTO_NE DATE;
-- The slaughter romaneio's layout (LAYOUT_G ... LAYOUT_N, anything else the default one) and,
-- within the default one, its variant (LAYOUT_A two carcasses a line, LAYOUT_B/C/D totals).
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  LAYOUT_ROMANEIO_ORDEM_COMPRA  VARCHAR2(20),
  LAYOUT_PESAGEM_CARCACA        VARCHAR2(20)
);
-- 1 when a cattle settlement's incoming invoice shows the gross value (the Funrural and the
-- advances deducted apart) instead of the net value as its products total.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  DEDUZ_ADIANTAMENTO_NOTA_GADO  NUMBER(1) DEFAULT 0
);
-- The budget commitments of a cattle settlement's cash and term payable titles.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  EMPENHO_A_VISTA  NUMBER(15),
  EMPENHO_A_PRAZO  NUMBER(15)
);
-- The exported print procedure of incoming service and cattle invoices.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  IMPRIME_NOTA_SERVICO_GADO  VARCHAR2(100)
);
-- The price table holding the tax-guideline prices of the products sold.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  TABELA_PAUTA  NUMBER(6)
);
-- The commitment group a settlement's payment line picks its commitment from.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  GRUPO_EMPENHO  NUMBER(6)
);
