-- The digitable line of a slip as it was registered.
ALTER TABLE ORVEX_FIN.TITULO_RECEBER_BOLETO ADD LINHA_DIGITAVEL VARCHAR2(60);
