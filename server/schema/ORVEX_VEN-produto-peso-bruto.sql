-- A product's gross weight per unit: an item sold by the kilogram without weighings is worth it.
ALTER TABLE ORVEX_VEN.PRODUTO ADD PESO_BRUTO NUMBER(15,3);
-- FRETE_VALOR_FIXO 1: the plant's invoices of the category add their freight to the total.
ALTER TABLE ORVEX_VEN.CATEGORIA_PEDIDO ADD FRETE_VALOR_FIXO NUMBER(1) DEFAULT 0;
