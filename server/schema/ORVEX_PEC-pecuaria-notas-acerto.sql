-- What the clerk types on an invoice row of a settlement: the seller's invoice (J), its
-- complement (C) or the plant's own invoice (P), its identity, dates, values and categories.
-- ID_ACERTO_NOTA_FISCAL is the row's own key, given before the incoming invoice exists.
ALTER TABLE ORVEX_PEC.ACERTO_NOTA_FISCAL ADD (
  ID_ACERTO_NOTA_FISCAL    NUMBER(10),
  NUMERO_NOTA              NUMBER(10),
  ESPECIE                  VARCHAR2(5),
  SERIE                    VARCHAR2(5),
  BASE_ICMS                NUMBER(15,2),
  ALIQUOTA_ICMS            NUMBER(9,2),
  DATA_EMISSAO             DATE,
  DATA_ENTRADA             DATE,
  CHAVE_ACESSO             VARCHAR2(44),
  MODELO_DOCUMENTO_FISCAL  NUMBER(2),
  CATEGORIA_NOTA_PROPRIA   NUMBER(6),
  OBSERVACAO_NFE           VARCHAR2(2000),
  CATEGORIA_COMPLEMENTO    NUMBER(6)
);
CREATE SEQUENCE ORVEX_PEC.SQ_ACERTO_NOTA_FISCAL START WITH 10001;
-- 1: the seller's NF-e carry his CNPJ rather than his CPF.
ALTER TABLE ORVEX_PEC.PECUARISTA ADD UTILIZA_CNPJ_SEFAZ NUMBER(1) DEFAULT 0;
-- An occurrence is dated, explained and tied to one invoice row of its settlement;
-- ID_RETENCAO_IVA marks those the IVA withholding made.
ALTER TABLE ORVEX_PEC.OCORRENCIA_ACERTO ADD (
  DATA                   DATE,
  OBSERVACAO             VARCHAR2(200),
  ID_ACERTO_NOTA_FISCAL  NUMBER(10),
  ID_RETENCAO_IVA        NUMBER(10)
);
