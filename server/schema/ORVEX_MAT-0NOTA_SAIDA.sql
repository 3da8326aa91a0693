-- Outgoing invoices as the billed-invoice windows list them: the customer, the date and the
-- bank whose slips carry the invoice's titles.
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD (
  CODIGO_CLIENTE  NUMBER(10),
  DATA_EMISSAO    DATE,
  VALOR_TOTAL     NUMBER(15,2),
  CODIGO_BANCO    NUMBER(4)
);
-- NOTA_SAIDA is the invoice's number as billing prints it, DATA_SAIDA the day the goods left,
-- SEQUENCIAL_ROMANEIO the load list they left on.
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD (
  NOTA_SAIDA           NUMBER(9),
  DATA_SAIDA           DATE,
  SEQUENCIAL_ROMANEIO  NUMBER(10)
);
-- Species and series of the note: the numbering of new incoming invoices continues after the
-- outgoing notes of the same species and series.
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD (
  ESPECIE  VARCHAR2(5),
  SERIE    VARCHAR2(3)
);
