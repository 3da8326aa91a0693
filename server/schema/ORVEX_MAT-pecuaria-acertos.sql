-- Billing of cattle settlements and incoming invoices: the ICMS region of a state (ORVEX_FIS.REGIAO_UF;
-- code 'DE' takes no ICMS share) and the TFSA discount and outgoing invoice of an incoming one.
ALTER TABLE ORVEX_MAT.ESTADO ADD CODIGO_REGIAO_UF VARCHAR2(5);
ALTER TABLE ORVEX_MAT.NOTA_ENTRADA ADD DESCONTO_TFSA NUMBER(15,2);
