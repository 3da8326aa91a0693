-- What the road freight bills of a company read of its sales parameters: the supplier of the
-- bill's incoming note and payable title, the bill's default observation, whether the ICMS is
-- paid by the taker, species and series of the freight note, one numbering per company, and
-- the CT-e switch (UTILIZA_CTE 1), its environment (1 production, 2 test) and series.
-- GERAR_RECEBER_FRETE_TERCEIRO 1 gives a receivable title to a payer outside the group.
ALTER TABLE ORVEX_VEN.PARAMETROS ADD (
  FORNECEDOR_TITULO_FRETE       NUMBER(10),
  OBSERVACAO_CTRC               VARCHAR2(500),
  ICMS_PAGO_TOMADOR             NUMBER(1) DEFAULT 0,
  ESPECIE_NOTA_FRETE            VARCHAR2(5),
  SERIE_NOTA_FRETE              VARCHAR2(3),
  CONTROLA_CTRC_EMPRESA         NUMBER(1) DEFAULT 0,
  UTILIZA_CTE                   NUMBER(1) DEFAULT 0,
  IDENTIFICACAO_AMBIENTE_CTE    NUMBER(1),
  SERIE_CTE                     VARCHAR2(3),
  GERAR_RECEBER_FRETE_TERCEIRO  NUMBER(1) DEFAULT 0
);
