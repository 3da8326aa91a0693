-- The number of the state's early-slaughter incentive map a settlement was paid under.
ALTER TABLE ORVEX_PEC.ACERTO ADD NUMERO_MAPA_PRECOCE VARCHAR2(20);
