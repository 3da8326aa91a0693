-- The collection instruction a bonus return issues on the returned order's titles.
ALTER TABLE ORVEX_FIN.PARAMETROS ADD CODIGO_BONIFICACAO NUMBER(6);
