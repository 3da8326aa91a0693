-- Billing of cattle settlements and incoming invoices: the ICMS region of a state (ORVEX_FIS.REGIAO_UF;
-- code 'DE' takes no ICMS share) and the TFSA discount and outgoing invoice of an incoming one.
ALTER TABLE ORVEX_MAT.ESTADO ADD CODIGO_REGIAO_UF VARCHAR2(5);
ALTER TABLE ORVEX_MAT.NOTA_ENTRADA ADD DESCONTO_TFSA NUMBER(15,2);
-- The NF-e payment method (code of ORVEX_FIN.V_MEIO_PAGAMENTO_NFE, and its text for "99") an
-- entry category proposes and an incoming invoice declares.
ALTER TABLE ORVEX_MAT.CATEGORIA_NOTA_ENTRADA ADD FORMA_PGTO_SEFAZ VARCHAR2(2);
ALTER TABLE ORVEX_MAT.CATEGORIA_NOTA_ENTRADA ADD DESC_MEIO_PAGAMENTO_SEFAZ VARCHAR2(60);
ALTER TABLE ORVEX_MAT.NOTA_ENTRADA ADD FORMA_PGTO_SEFAZ VARCHAR2(2);
ALTER TABLE ORVEX_MAT.NOTA_ENTRADA ADD DESC_MEIO_PAGAMENTO_SEFAZ VARCHAR2(60);
-- A payment form is a term ("PR") or a cash ("VI") one.
ALTER TABLE ORVEX_MAT.FORMA_PAGAMENTO ADD TIPO VARCHAR2(2);
-- What a settlement's incoming invoice records besides its totals: the outgoing invoice it was
-- returned on, its ICMS and IPI figures and the day it went into the books.
ALTER TABLE ORVEX_MAT.NOTA_ENTRADA ADD (
  NOTA_SAIDA     NUMBER(9),
  BASE_ICMS      NUMBER(15,2),
  ALIQUOTA_ICMS  NUMBER(7,4),
  VALOR_ICMS     NUMBER(15,2),
  ISENTOS_ICMS   NUMBER(15,2),
  OUTRAS_ICMS    NUMBER(15,2),
  BASE_IPI       NUMBER(15,2),
  ALIQUOTA_IPI   NUMBER(7,4),
  OUTRAS_IPI     NUMBER(15,2),
  DATA_LIVRO     DATE
);
-- An entry category whose invoices are booked takes the sales parameters' numbering.
ALTER TABLE ORVEX_MAT.CATEGORIA_NOTA_ENTRADA ADD CONTABILIZAR NUMBER(1);
