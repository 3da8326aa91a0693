-- The most a picked advance may deduct: its balance less its open reimbursement.
ALTER TABLE ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA ADD VALOR_MAXIMO NUMBER(15,2);
