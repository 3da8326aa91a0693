-- Billing of cattle purchases: the order's release for billing.
ALTER TABLE ORVEX_PEC.ORDEM_COMPRA_GADO ADD DATA_LIBERACAO_FAT DATE;
