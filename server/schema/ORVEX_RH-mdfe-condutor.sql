-- The function of an employee: a manifest's new driver is an employee whose function is the
-- driver's.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD CODIGO_FUNCAO NUMBER(6);
