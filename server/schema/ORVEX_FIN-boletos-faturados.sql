-- Slips of billed invoices: a company prints them on a laser printer (1, the slip engine or the
-- outside slip component) or on pre-printed forms through the bank's print entry (0).
ALTER TABLE ORVEX_FIN.PARAMETROS ADD IMPRIME_BOLETO_LASER NUMBER(1) DEFAULT 0;
