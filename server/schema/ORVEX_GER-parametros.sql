-- Empenhos (budget items). Under a unified chart of accounts the code of a financial
-- empenho is the number of an accounting account (ORVEX_FIS.CONTA_CONTABIL.CONTA).
CREATE TABLE ORVEX_GER.EMPENHO (
  CODIGO_EMPENHO           NUMBER(15) NOT NULL,
  DESCRICAO                VARCHAR2(100),
  ATIVO                    NUMBER(1) DEFAULT 1,
  TIPO_EMPENHO_FINANCEIRO  NUMBER(1) DEFAULT 1,
  CONSTRAINT PK_EMPENHO PRIMARY KEY (CODIGO_EMPENHO)
);
