-- The card accreditors: the company that settles the card sales of a charge species whose
-- TIPO_INTEGRACAO_API names it; its CNPJ goes into the payment group of the NF-e.
CREATE TABLE ORVEX_FIN.CREDENCIADORA_CARTAO (
  ID_CREDENCIADORA_CARTAO  NUMBER(6) NOT NULL,
  TIPO_INTEGRACAO_API      NUMBER(2) NOT NULL,
  NOME                     VARCHAR2(60),
  CNPJ                     VARCHAR2(14),
  CONSTRAINT PK_CREDENCIADORA_CARTAO PRIMARY KEY (ID_CREDENCIADORA_CARTAO)
);
