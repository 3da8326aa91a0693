-- The taker's municipal registration, sent in the service invoice's RPS.
ALTER TABLE ORVEX_VEN.ENTIDADE ADD INSCRICAO_MUNICIPAL VARCHAR2(20);
