-- The address a company's slips are e-mailed from.
ALTER TABLE ORVEX_FIS.EMPRESA ADD EMAIL_FINANCEIRO VARCHAR2(200);
