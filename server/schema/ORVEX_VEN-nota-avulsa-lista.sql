-- Order categories as manual outgoing invoices use them: the operation ("V" a sale), the
-- export sub-operation ("EXP"), whether manual invoices may use the category and for which
-- companies, the document model, the category's own species and series (with or without
-- fiscal validity), service invoices, rural-producer NF-e and patrimony control.
ALTER TABLE ORVEX_VEN.CATEGORIA_PEDIDO ADD (
  OPERACAO                  VARCHAR2(1),
  SUB_OPERACAO              VARCHAR2(3),
  PERMITE_NOTA_AVULSA       NUMBER(1) DEFAULT 0,
  PERMISSAO_EMPRESA         NUMBER(1) DEFAULT 0,
  ID_MODELO_DOCUMENTO_EFD   NUMBER(6),
  UTILIZA_SERIE_ESPECIFICA  NUMBER(1) DEFAULT 0,
  SERIE_ESPECIFICA          VARCHAR2(3),
  ESPECIE_ESPECIFICA        VARCHAR2(5),
  ESPECIE                   VARCHAR2(5),
  SERIE                     VARCHAR2(3),
  NOTA_SERVICO_ELETRONICA   NUMBER(1) DEFAULT 0,
  NFE_PRODUTOR_RURAL        NUMBER(1) DEFAULT 0,
  CONTROLE_PATRIMONIAL      NUMBER(1) DEFAULT 0
);
-- The companies a category with PERMISSAO_EMPRESA 1 is allowed for.
CREATE TABLE ORVEX_VEN.CATEGORIA_PEDIDO_EMPRESA (
  SEQUENCIAL_CATEGORIA_PEDIDO  NUMBER(6) NOT NULL,
  CODIGO_EMPRESA               NUMBER(4) NOT NULL,
  CONSTRAINT PK_CATEGORIA_PEDIDO_EMPRESA PRIMARY KEY (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_EMPRESA)
);
-- Species and series of the company's outgoing invoices, and those of its service invoices.
ALTER TABLE ORVEX_VEN.PARAMETROS ADD (
  ESPECIE       VARCHAR2(5),
  SERIE         VARCHAR2(3),
  ESPECIE_NFSE  VARCHAR2(5),
  SERIE_NFSE    VARCHAR2(3)
);
-- Ports of embarkation of exports.
CREATE TABLE ORVEX_VEN.PORTO (
  SEQUENCIAL_PORTO  NUMBER(10) NOT NULL,
  DESCRICAO         VARCHAR2(60),
  UF                VARCHAR2(2),
  CONSTRAINT PK_PORTO PRIMARY KEY (SEQUENCIAL_PORTO)
);
