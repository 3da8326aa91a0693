-- The order an outgoing invoice was billed from, when the billing ran from the order itself:
-- such an invoice may have its billing undone from the e-document manager even once sent.
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD SEQUENCIAL_PEDIDO_FATURADO NUMBER(10);
