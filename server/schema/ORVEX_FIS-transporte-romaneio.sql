-- A trip order carries one sales order: the invoices of that order, on whatever romaneio they
-- leave, are the ones its CT-e transports (the romaneio's CT-e billing and the send check).
ALTER TABLE ORVEX_FIS.CTE_VIAGEM_PEDIDO ADD SEQUENCIAL_PEDIDO NUMBER(10);
