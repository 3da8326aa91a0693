-- What the payable title editor shows of incoming invoices: their due-date rows point at
-- the invoice and at the payable title of each instalment; the invoice's own figures.
ALTER TABLE ORVEX_MAT.VENCIMENTOS_NOTA ADD (
  SEQUENCIAL_NOTA_ENTRADA  NUMBER(10),
  SEQUENCIAL_TITULO_PAGAR  NUMBER(10)
);
ALTER TABLE ORVEX_MAT.NOTA_ENTRADA ADD (
  ESPECIE                       VARCHAR2(5),
  DATA_EMISSAO                  DATE,
  VALOR_TOTAL                   NUMBER(15,2),
  SEQUENCIAL_CATEGORIA_ENTRADA  NUMBER(6)
);
