-- A client buying as final consumer gets its ICMS group's final-consumer rates.
ALTER TABLE ORVEX_FIN.CLIENTE ADD CONSUMIDOR_FINAL NUMBER(1) DEFAULT 0;
