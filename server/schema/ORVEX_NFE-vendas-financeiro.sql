-- When the Supplier Pay billing of a cancelled note was cancelled there.
ALTER TABLE ORVEX_NFE.NOTA_FISCAL ADD SUPPLIER_PAY_DATA_CANCELADA DATE;
-- The taxable unit of a note's item where it differs from its unit of measure (the DANFE then
-- prints it).
ALTER TABLE ORVEX_NFE.ITEM_NOTA ADD UNIDADE_TRIBUTAVEL VARCHAR2(6);
