-- The net weight of one unit of a product (an item in units weighs QUANTIDADE x PESO_LIQUIDO).
ALTER TABLE ORVEX_VEN.PRODUTO ADD PESO_LIQUIDO NUMBER(15,3);

