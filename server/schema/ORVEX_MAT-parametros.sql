-- Tables of materials that the cattle-purchase parameters point at: entry categories of
-- incoming invoices, stock rooms, stock movement types, units of measure and the states.

-- Entry categories of incoming invoices. ATIVA 1 while usable; VISIBILIDADE "F" for the
-- billing windows; NOTA_COMPLEMENTO 1 for complementary invoices.
CREATE TABLE ORVEX_MAT.CATEGORIA_NOTA_ENTRADA (
  SEQUENCIAL_CATEGORIA_ENTRADA  NUMBER(6) NOT NULL,
  DESCRICAO                     VARCHAR2(100),
  ATIVA                         NUMBER(1) DEFAULT 1,
  VISIBILIDADE                  VARCHAR2(1),
  NOTA_COMPLEMENTO              NUMBER(1) DEFAULT 0,
  IMPRIME_NOTA_DEVOLUCAO        NUMBER(1) DEFAULT 0,
  CONSTRAINT PK_CATEGORIA_NOTA_ENTRADA PRIMARY KEY (SEQUENCIAL_CATEGORIA_ENTRADA)
);

CREATE TABLE ORVEX_MAT.ALMOXARIFADO (
  CODIGO_ALMOXARIFADO  NUMBER(6) NOT NULL,
  NOME                 VARCHAR2(100),
  CODIGO_EMPRESA       NUMBER(4),
  CONSTRAINT PK_ALMOXARIFADO PRIMARY KEY (CODIGO_ALMOXARIFADO)
);

-- Stock movement types; OPERACAO "E" entry, "S" exit.
CREATE TABLE ORVEX_MAT.TIPO_MOVIMENTACAO (
  CODIGO_TIPO_MOVIMENTACAO  NUMBER(6) NOT NULL,
  DESCRICAO                 VARCHAR2(100),
  OPERACAO                  VARCHAR2(1),
  CONSTRAINT PK_TIPO_MOVIMENTACAO PRIMARY KEY (CODIGO_TIPO_MOVIMENTACAO)
);

-- Units of measure; VISIVEL_FATURAMENTO_ENTRADA 1 when the incoming billing may use it.
CREATE TABLE ORVEX_MAT.UNIDADE_MEDIDA (
  CODIGO_UNIDADE_MEDIDA        VARCHAR2(3) NOT NULL,
  DESCRICAO                    VARCHAR2(60),
  VISIVEL_FATURAMENTO_ENTRADA  NUMBER(1) DEFAULT 0,
  CONSTRAINT PK_UNIDADE_MEDIDA PRIMARY KEY (CODIGO_UNIDADE_MEDIDA)
);

-- The states; IMPRIME_GTA_NOTA 1 when incoming invoices print the GTA data of animals
-- coming from the state (for every company).
CREATE TABLE ORVEX_MAT.ESTADO (
  UF                VARCHAR2(2) NOT NULL,
  NOME              VARCHAR2(60),
  IMPRIME_GTA_NOTA  NUMBER(1),
  CONSTRAINT PK_ESTADO PRIMARY KEY (UF)
);
