-- A product's gross weight per unit: an item sold by the kilogram without weighings is worth it.
ALTER TABLE ORVEX_VEN.PRODUTO ADD PESO_BRUTO NUMBER(15,3);
-- FRETE_VALOR_FIXO 1: the plant's invoices of the category add their freight to the total.
ALTER TABLE ORVEX_VEN.CATEGORIA_PEDIDO ADD FRETE_VALOR_FIXO NUMBER(1) DEFAULT 0;
-- How a product's box quantity converts an invoiced quantity into what a prescription buys:
-- "E" divides by it, anything else multiplies.
ALTER TABLE ORVEX_VEN.PRODUTO ADD METODO_CONVERSAO_UNIDADE VARCHAR2(1);
-- The crop an order item is sold for, and the order item an invoice item bills.
ALTER TABLE ORVEX_VEN.ITEM_PEDIDO ADD ID_CULTURA NUMBER(10);
ALTER TABLE ORVEX_VEN.ITEM_SAIDA_PRODUTO ADD SEQUENCIAL_ITEM_PEDIDO NUMBER(10);
