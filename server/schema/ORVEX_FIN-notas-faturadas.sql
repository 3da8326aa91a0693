-- An advance title (1) keeps its number when the invoice of its order is printed.
ALTER TABLE ORVEX_FIN.TITULO_RECEBER ADD TITULO_ADIANTAMENTO NUMBER(1);
