-- What a manual outgoing invoice refers to: the invoice it complements or adjusts, the consumer
-- coupon it replaces, and the containers of an export shipment.

-- The coupon an invoice replaces, by its ECF equipment (ORVEX_FIN.PDV), number and date (the
-- referenced invoice is ID_NOTA_FISCAL_REFERENCIA, the list reads its species, series, number
-- and date from it). SEQUENCIAL_PONTO_VENDA is the point of sale of an invoice printed on an
-- ECF; CODIGO_FORNECEDOR the supplier an invoice goes to (a return), whose invoices a
-- complement may refer to as it may the client's.
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD (
  SEQUENCIAL_PDV             NUMBER(10),
  NUMERO_CUPOM_FISCAL        NUMBER(9),
  DATA_EMISSAO_CUPOM_FISCAL  DATE,
  SEQUENCIAL_PONTO_VENDA     NUMBER(10),
  CODIGO_FORNECEDOR          NUMBER(10)
);

-- Service orders and containers of an export invoice; TIPO_CONTAINER is a CODIGO of
-- ORVEX_FIS.V_TIPO_CONTAINER.
CREATE TABLE ORVEX_MAT.NOTA_SAIDA_ORDEM_SERVICO (
  ID_NOTA_SAIDA_ORDEM_SERVICO  NUMBER(10) NOT NULL,
  SEQUENCIAL_NOTA_SAIDA        NUMBER(10) NOT NULL,
  NUMERO_OS                    VARCHAR2(30),
  NUMERO_CONTAINER             VARCHAR2(20),
  TIPO_CONTAINER               VARCHAR2(4),
  CONSTRAINT PK_NOTA_SAIDA_ORDEM_SERVICO PRIMARY KEY (ID_NOTA_SAIDA_ORDEM_SERVICO)
);
CREATE SEQUENCE ORVEX_MAT.SQ_NOTA_SAIDA_ORDEM_SERVICO START WITH 1001;

-- ECF equipment of a company, as the coupon panel looks it up by its code.
CREATE TABLE ORVEX_FIN.PDV (
  SEQUENCIAL_PDV  NUMBER(10) NOT NULL,
  CODIGO_EMPRESA  NUMBER(4) NOT NULL,
  CODIGO_PDV      NUMBER(6) NOT NULL,
  NOME            VARCHAR2(60),
  MODELO          VARCHAR2(30),
  NUMERO_SERIE    VARCHAR2(30),
  CONSTRAINT PK_PDV PRIMARY KEY (SEQUENCIAL_PDV)
);

-- Container types of an export shipment.
CREATE TABLE ORVEX_FIS.TIPO_CONTAINER (
  CODIGO     VARCHAR2(4) NOT NULL,
  DESCRICAO  VARCHAR2(60),
  CONSTRAINT PK_TIPO_CONTAINER PRIMARY KEY (CODIGO)
);
CREATE VIEW ORVEX_FIS.V_TIPO_CONTAINER AS SELECT CODIGO, DESCRICAO FROM ORVEX_FIS.TIPO_CONTAINER;
