-- Schema ORVEX_NFE: electronic invoices.

-- The NF-e of an outgoing invoice. The slip checks rely on SITUACAO "A" (authorised) and
-- FORMA_EMISSAO 1 (normal emission): a slip waits for the transmission only then.
CREATE TABLE ORVEX_NFE.NOTA_FISCAL (
  ID_NOTA_FISCAL         NUMBER(10) NOT NULL,
  SEQUENCIAL_NOTA_SAIDA  NUMBER(10),
  SITUACAO               VARCHAR2(2),
  FORMA_EMISSAO          NUMBER(1),
  CONSTRAINT PK_NOTA_FISCAL PRIMARY KEY (ID_NOTA_FISCAL)
);
