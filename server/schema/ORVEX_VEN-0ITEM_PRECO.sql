-- Prices of the products in each price table; the tax-guideline table (TABELA_PAUTA of the
-- configuration) is one of them.
CREATE TABLE ORVEX_VEN.ITEM_PRECO (
  CODIGO_TABELA_PRECO  NUMBER(6) NOT NULL,
  SEQUENCIAL_PRODUTO   NUMBER(10) NOT NULL,
  PRECO                NUMBER(15,4),
  CONSTRAINT PK_ITEM_PRECO PRIMARY KEY (CODIGO_TABELA_PRECO, SEQUENCIAL_PRODUTO)
);
