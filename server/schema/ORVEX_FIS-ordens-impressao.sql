-- The company's fax, printed with its phone in the header of a purchase order.
ALTER TABLE ORVEX_FIS.EMPRESA ADD FAX VARCHAR2(20);
