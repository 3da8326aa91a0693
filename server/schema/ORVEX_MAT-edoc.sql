-- The outgoing NF-e an incoming note is tied to (the sale whose goods came back or are completed).
CREATE TABLE ORVEX_MAT.NOTA_ENTRADA_DOCUMENTOS (
  SEQUENCIAL_NOTA_ENTRADA  NUMBER(10) NOT NULL,
  ID_NOTA_FISCAL           NUMBER(10) NOT NULL,
  CONSTRAINT PK_NOTA_ENTRADA_DOCUMENTOS PRIMARY KEY (SEQUENCIAL_NOTA_ENTRADA, ID_NOTA_FISCAL)
);
-- The documents an outgoing note names as referenced: a fiscal document of this system by its
-- id (CHAVE_ACESSO Null), or a document of another issuer by its access key (the id Null).
CREATE TABLE ORVEX_MAT.NOTA_SAIDA_DOCUMENTOS (
  ID_NOTA_SAIDA_DOCUMENTOS     NUMBER(10) NOT NULL,
  SEQUENCIAL_NOTA_SAIDA        NUMBER(10) NOT NULL,
  ID_NOTA_FISCAL_REFERENCIADA  NUMBER(10),
  CHAVE_ACESSO                 VARCHAR2(44),
  CONSTRAINT PK_NOTA_SAIDA_DOCUMENTOS PRIMARY KEY (ID_NOTA_SAIDA_DOCUMENTOS)
);
CREATE SEQUENCE ORVEX_MAT.SQ_NOTA_SAIDA_DOCUMENTO START WITH 1001;
-- The model of a paper incoming note ("01", "1A", "04"): a complement refers to it by model.
ALTER TABLE ORVEX_MAT.NOTA_ENTRADA ADD MODELO VARCHAR2(2);
-- A producer's reference carries the supplier's state registration.
ALTER TABLE ORVEX_MAT.FORNECEDOR ADD INSCRICAO_ESTADUAL VARCHAR2(20);
