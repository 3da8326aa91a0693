-- Duplicatas: the representative an order was sold through, and the contractual discount of
-- an item, which an agreement note on the duplicata refers to.
ALTER TABLE ORVEX_VEN.PEDIDO ADD CODIGO_REPRESENTANTE NUMBER(10);
ALTER TABLE ORVEX_VEN.ITEM_PEDIDO ADD DESCONTO_CONTRATUAL NUMBER(15,2);
