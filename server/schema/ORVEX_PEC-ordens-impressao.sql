-- The acceptance term printed under every order of the company, and the order's printout
-- kept for the seller's acceptance of a futures negotiation.
ALTER TABLE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO ADD TERMO_DE_ACEITE VARCHAR2(4000);
ALTER TABLE ORVEX_PEC.ORDEM_COMPRA_GADO ADD PDF_ACEITE_NEGOCIACAO_M_FUTURO BLOB;
