-- Payable titles: the species and the bank's number of the title, as the cheque backs list them.
ALTER TABLE ORVEX_FIN.TITULO_PAGAR ADD (
  SEQUENCIAL_ESPECIE_TITULO  NUMBER(6),
  NUMERO_TITULO_BANCO        VARCHAR2(30)
);
