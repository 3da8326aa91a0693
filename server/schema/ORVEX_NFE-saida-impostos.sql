-- The stock material of an NF-e item, by which export batches are balanced.
ALTER TABLE ORVEX_NFE.ITEM_NOTA ADD CODIGO_MATERIAL NUMBER(10);
