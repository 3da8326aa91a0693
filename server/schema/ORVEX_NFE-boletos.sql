-- The number and series an outgoing NF-e was issued with, as the slip e-mail names it.
ALTER TABLE ORVEX_NFE.NOTA_FISCAL ADD (
  NUMERO_DOCUMENTO  NUMBER(9),
  SERIE             VARCHAR2(3)
);
