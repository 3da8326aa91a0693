-- Materials parameters of a company: how returns of raw material reach the finance;
-- COMPLEMENTO_TITULO is the text that payable titles of incoming invoices carry after the
-- invoice number.
CREATE TABLE ORVEX_MAT.PARAMETRO_MATERIAIS (
  CODIGO_EMPRESA               NUMBER(4) NOT NULL,
  ABATIMENTO_TITULO_DEVOLUCAO  NUMBER(1),
  GERA_ADIANTAMENTO_DEVOLUCAO  NUMBER(1),
  GERAR_TITULO_RECEBER         NUMBER(1),
  DEVOLUCAO_MT_PRIMA_DEFAULT   VARCHAR2(2),
  COMPLEMENTO_TITULO           VARCHAR2(10),
  CONSTRAINT PK_PARAMETRO_MATERIAIS PRIMARY KEY (CODIGO_EMPRESA)
);
-- Whether the returns of a settlement may become an occurrence of it.
ALTER TABLE ORVEX_MAT.PARAMETRO_MATERIAIS ADD GERAR_OCORRENCIA NUMBER(1);
