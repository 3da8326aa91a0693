-- A batch of an order item that a distribution romaneio handed to an invoice item: DISTRIBUIDO 1
-- while the batch is tied to that item; deleting the item or cancelling its invoice frees it.
ALTER TABLE ORVEX_VEN.ITEM_PEDIDO_LOTE ADD (
  DISTRIBUIDO            NUMBER(1) DEFAULT 0,
  ID_ITEM_SAIDA_PRODUTO  NUMBER(10)
);
