-- The driver of a romaneio who is no employee, as the delivery order prints him.
ALTER TABLE ORVEX_VEN.ROMANEIO ADD NOME_MOTORISTA VARCHAR2(100);
