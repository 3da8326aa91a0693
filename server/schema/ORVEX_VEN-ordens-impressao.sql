-- The seller's fax, printed in a purchase order.
ALTER TABLE ORVEX_VEN.ENTIDADE ADD FAX VARCHAR2(20);
