-- The company's site, printed under its address on documents without fiscal validity.
ALTER TABLE ORVEX_FIS.EMPRESA ADD HOME_PAGE VARCHAR2(100);
