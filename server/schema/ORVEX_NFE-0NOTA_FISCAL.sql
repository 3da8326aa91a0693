-- What the settlement webhook and the document checks read of an electronic invoice.
ALTER TABLE ORVEX_NFE.NOTA_FISCAL ADD (
  CODIGO_EMPRESA     NUMBER(4),
  ESPECIE            VARCHAR2(4),
  CNPJ_CPF_DEST      VARCHAR2(14),
  DATA_EMISSAO       DATE,
  VALOR_TOTAL        NUMBER(15,2),
  NATUREZA_OPERACAO  VARCHAR2(60)
);
