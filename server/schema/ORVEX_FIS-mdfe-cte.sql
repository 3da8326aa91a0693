-- The access key of a CT-e, which a manifest that carries it names.
ALTER TABLE ORVEX_FIS.CTE ADD CHAVE_ACESSO VARCHAR2(44);
