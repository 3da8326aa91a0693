-- The ICMS destination region a state belongs to (ORVEX_FIS.REGIAO_UF), read for the default
-- tax situation of an incoming invoice's new item.
ALTER TABLE ORVEX_MAT.ESTADO ADD CODIGO_REGIAO_UF VARCHAR2(5);
