-- The tare weighed with a batch, counted in the gross weight of the freight of its order.
ALTER TABLE ORVEX_PCP.LOTE_ENTRADA ADD TARA_TOTAL NUMBER(15,3);
