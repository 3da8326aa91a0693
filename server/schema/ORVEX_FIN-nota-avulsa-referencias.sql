-- The head office's CNPJ of a branch client: a complement may refer to the invoices of any
-- client of the same head office.
ALTER TABLE ORVEX_FIN.CLIENTE ADD CGC_MATRIZ VARCHAR2(20);
