-- The outgoing NF-e an incoming note is tied to (the sale whose goods came back or are completed).
CREATE TABLE ORVEX_MAT.NOTA_ENTRADA_DOCUMENTOS (
  SEQUENCIAL_NOTA_ENTRADA  NUMBER(10) NOT NULL,
  ID_NOTA_FISCAL           NUMBER(10) NOT NULL,
  CONSTRAINT PK_NOTA_ENTRADA_DOCUMENTOS PRIMARY KEY (SEQUENCIAL_NOTA_ENTRADA, ID_NOTA_FISCAL)
);
-- The access keys of the documents an outgoing note names as referenced.
CREATE TABLE ORVEX_MAT.NOTA_SAIDA_DOCUMENTOS (
  SEQUENCIAL_NOTA_SAIDA  NUMBER(10) NOT NULL,
  CHAVE_ACESSO           VARCHAR2(44) NOT NULL,
  CONSTRAINT PK_NOTA_SAIDA_DOCUMENTOS PRIMARY KEY (SEQUENCIAL_NOTA_SAIDA, CHAVE_ACESSO)
);
-- The model of a paper incoming note ("01", "1A", "04"): a complement refers to it by model.
ALTER TABLE ORVEX_MAT.NOTA_ENTRADA ADD MODELO VARCHAR2(2);
-- A producer's reference carries the supplier's state registration.
ALTER TABLE ORVEX_MAT.FORNECEDOR ADD INSCRICAO_ESTADUAL VARCHAR2(20);
