-- How a note was paid as the authority codes it (tPag) and the words of "other" (99).
ALTER TABLE ORVEX_NFE.NOTA_FISCAL ADD (
  FORMA_PGTO_SEFAZ           VARCHAR2(2),
  DESC_MEIO_PAGAMENTO_SEFAZ  VARCHAR2(60)
);
