-- The outgoing devolution invoice of a settlement and its items: the header's origin, currency
-- index and purpose, and per item the species, the taxes and the return type it came from.
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD (
  ORIGEM               VARCHAR2(1),
  CODIGO_INDICE        NUMBER(6),
  NOTA_MANUAL          NUMBER(1),
  FINALIDADE_EMISSAO   NUMBER(1)
);
ALTER TABLE ORVEX_MAT.ITEM_NOTA_SERVICO ADD (
  ID_ESPECIE_GADO              NUMBER(6),
  VALOR_TOTAL                  NUMBER(15,2),
  INSS                         NUMBER(15,2),
  IRRF                         NUMBER(15,2),
  ISS                          NUMBER(15,2),
  IPI                          NUMBER(7,4),
  CSLL                         NUMBER(15,2),
  IPI_VALOR                    NUMBER(15,2),
  DESCONTO_PERCENTUAL          NUMBER(7,4),
  CODIGO_NCM                   VARCHAR2(10),
  TIPO                         VARCHAR2(1),
  SITUACAO_TRIBUTARIA_ICMS     NUMBER(3),
  SITUACAO_TRIBUTARIA_IPI      NUMBER(3),
  ICMS                         NUMBER(7,4),
  ICMS_DIFERIDO                NUMBER(15,2),
  TIPO_DEVOLUCAO               VARCHAR2(1),
  SITUACAO_TRIBUTARIA_PIS      NUMBER(3),
  SITUACAO_TRIBUTARIA_COFINS   NUMBER(3),
  CODIGO_TIPO_CREDITO_PISCOFINS NUMBER(3),
  CODIGO_BASE_CREDITO_PISCOFINS NUMBER(3),
  CRED_PRESUMIDO_PISCOFINS     NUMBER(15,2)
);
CREATE SEQUENCE ORVEX_MAT.SQ_NOTA_SAIDA START WITH 10001;
CREATE SEQUENCE ORVEX_MAT.SQ_ITEM_NOTA_SERVICO START WITH 10001;
-- The part of the settlement's Funrural each taxation row of its invoice carries.
ALTER TABLE ORVEX_MAT.TRIBUTACAO_ENTRADA ADD VALOR_FUNRURAL NUMBER(15,2);
