-- Keys of the fiscal documents generated for manual outgoing invoices.
CREATE SEQUENCE ORVEX_NFE.SQ_NOTA_FISCAL START WITH 20001;
