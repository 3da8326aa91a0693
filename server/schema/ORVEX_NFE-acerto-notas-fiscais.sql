-- Electronic invoice records of the incoming invoices made from settlement invoice rows.
CREATE SEQUENCE ORVEX_NFE.SQ_NOTA_FISCAL_ACERTO START WITH 700001;
