-- The fuel a vehicle takes (a material), printed on its fuelling orders.
ALTER TABLE ORVEX_FRO.EQUIPAMENTO ADD CODIGO_MATERIAL NUMBER(10);
