-- The function of the installation's drivers, among whom a manifest's new driver is chosen.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD CODIGO_FUNCAO_MOTORISTA NUMBER(6);
