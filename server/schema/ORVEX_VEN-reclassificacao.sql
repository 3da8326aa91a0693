-- Product receptions of an incoming invoice (matched by number, series and the supplier's
-- entity) and the products received.
CREATE TABLE ORVEX_VEN.RECEPCAO_PRODUTO (
  ID_RECEPCAO_PRODUTO  NUMBER(10) NOT NULL,
  NUMERO_NOTA          NUMBER(9),
  SERIE                VARCHAR2(3),
  ID_ENTIDADE          NUMBER(10),
  CODIGO_ALMOXARIFADO  NUMBER(6),
  CONSTRAINT PK_RECEPCAO_PRODUTO PRIMARY KEY (ID_RECEPCAO_PRODUTO)
);
CREATE TABLE ORVEX_VEN.ITEM_RECEPCAO_PRODUTO (
  ID_ITEM_RECEPCAO_PRODUTO  NUMBER(10) NOT NULL,
  ID_RECEPCAO_PRODUTO       NUMBER(10),
  CODIGO_PRODUTO            NUMBER(10),
  PESO                      NUMBER(15,3),
  QUANTIDADE                NUMBER(15,3),
  CONSTRAINT PK_ITEM_RECEPCAO_PRODUTO PRIMARY KEY (ID_ITEM_RECEPCAO_PRODUTO)
);
-- The batches shipped for a sales order item, with the product each batch holds.
CREATE TABLE ORVEX_VEN.ITEM_PEDIDO_LOTE (
  ID_ITEM_PEDIDO_LOTE     NUMBER(10) NOT NULL,
  SEQUENCIAL_ITEM_PEDIDO  NUMBER(10),
  CODIGO_PRODUTO          NUMBER(10),
  CODIGO_ALMOXARIFADO     NUMBER(6),
  PESO                    NUMBER(15,3),
  CONSTRAINT PK_ITEM_PEDIDO_LOTE PRIMARY KEY (ID_ITEM_PEDIDO_LOTE)
);
-- How a product counts pieces: a composition-romaneio product counts its composition's
-- whole, one that does not count shipped quantities counts 1.
ALTER TABLE ORVEX_VEN.PRODUTO ADD (
  COMPOSICAO_ROMANEIO         NUMBER(1) DEFAULT 0,
  CONTA_QUANTIDADE_EXPEDIDA   NUMBER(1) DEFAULT 1
);
-- The loading list an order ships on, and an item's stock account.
ALTER TABLE ORVEX_VEN.PEDIDO ADD (
  SEQUENCIAL_ROMANEIO  NUMBER(10)
);
ALTER TABLE ORVEX_VEN.ITEM_PEDIDO ADD (
  ID_CONTA_ESTOQUE  NUMBER(10)
);
