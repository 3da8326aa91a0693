-- The remittance-on-behalf order an outgoing note delivers, when it is not the note's own.
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD SEQUENCIAL_PEDIDO_CONTA_ORDEM NUMBER(10);
