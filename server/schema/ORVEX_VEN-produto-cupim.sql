-- Products, with what slaughter needs of them: the termite (hump) products removed from
-- the carcass and the species they come from.
CREATE TABLE ORVEX_VEN.PRODUTO (
  SEQUENCIAL_PRODUTO     NUMBER(10) NOT NULL,
  CODIGO_PRODUTO         VARCHAR2(20) NOT NULL,
  DESCRICAO              VARCHAR2(100),
  SEQUENCIAL_GRUPO_ICMS  NUMBER(10),
  PRODUTO_CUPIM          NUMBER(1) DEFAULT 0,
  ID_ESPECIE_GADO_CUPIM  NUMBER(6),
  CONSTRAINT PK_PRODUTO PRIMARY KEY (SEQUENCIAL_PRODUTO)
);

-- Export layouts belong to a company; the slaughter labels offer the company's own.
ALTER TABLE ORVEX_VEN.LAYOUT_EXP ADD (
  CODIGO_EMPRESA  NUMBER(4)
);
