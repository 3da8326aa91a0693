-- Sales orders: the most items an order takes (LIMITE_ITENS_PEDIDO), whether item prices are
-- checked against the price list (UTILIZA_TABELA_PRECO 1), where an item's table price comes
-- from ("T" the table's own price) and the cash payment condition of cash price tables.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  LIMITE_ITENS_PEDIDO          NUMBER(4),
  UTILIZA_TABELA_PRECO         NUMBER(1) DEFAULT 0,
  VALOR_UNITARIO_TABELA_PRECO  VARCHAR2(1),
  CONDICAO_PAGAMENTO_VISTA     NUMBER(6)
);
