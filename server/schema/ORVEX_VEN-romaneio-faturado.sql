-- A romaneio sold through a merchant (MARCHANT > 0) bills its invoices and duplicatas by
-- order rather than by title.
ALTER TABLE ORVEX_VEN.ROMANEIO ADD MARCHANT NUMBER(10);
-- The order's market ("I" internal when empty) and when its invoice was last printed.
ALTER TABLE ORVEX_VEN.PEDIDO ADD (
  MERCADO              VARCHAR2(1),
  DATA_IMPRESSAO_NOTA  DATE
);
-- A batch distributed to an outgoing item (DISTRIBUIDO 1) is freed when its invoice goes.
ALTER TABLE ORVEX_VEN.ITEM_PEDIDO_LOTE ADD (
  DISTRIBUIDO            NUMBER(1),
  ID_ITEM_SAIDA_PRODUTO  NUMBER(10)
);
-- What a company's billed invoices print and how they are checked: freight on the invoice,
-- its ICMS base share, the invoice kind and IPI lines, freight discount per item, the
-- freight CFOPs within and outside the state, the freight supplier, the carrier new invoices
-- take, and TRAVAR_FAT_VALOR_DIVERGENTE 1 refusing an order whose titles differ from it.
ALTER TABLE ORVEX_VEN.PARAMETROS ADD (
  IMPRIME_FRETE_NOTA           NUMBER(1),
  PERCENTUAL_BASE              NUMBER(7,4),
  IMPRIME_TIPO_NOTA            NUMBER(1),
  IMPRIME_IPI_NOTA             NUMBER(1),
  DESCONTO_FRETE_ITEM          NUMBER(1),
  CFOP_FRETE_DE                NUMBER(6),
  CFOP_FRETE_FE                NUMBER(6),
  FORNECEDOR_FRETE             NUMBER(10),
  TRAVAR_FAT_VALOR_DIVERGENTE  NUMBER(1),
  SEQUENCIAL_TRANSPORTADORA    NUMBER(10)
);
