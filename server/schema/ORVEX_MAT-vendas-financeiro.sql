-- The quantity of an incoming item the retained ICMS-ST control shares out.
ALTER TABLE ORVEX_MAT.ITEM_NOTA_ENTRADA ADD QUANTIDADE NUMBER(15,4);
