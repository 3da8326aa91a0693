-- Billing of cattle settlements: the region of a state (code 'DE' takes no ICMS share) and
-- the TFSA discount and outgoing invoice of an incoming one.
ALTER TABLE ORVEX_MAT.ESTADO ADD CODIGO_REGIAO_UF VARCHAR2(5);
ALTER TABLE ORVEX_MAT.NOTA_ENTRADA ADD DESCONTO_TFSA NUMBER(15,2);
