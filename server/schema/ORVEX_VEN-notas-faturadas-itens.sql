-- The billed invoice's item editor keys an item and each of its weighings by an id drawn from
-- its own sequence (the item's older key takes the same value); an item is sold by unit ("U") or
-- by weight ("P") at a price that the list price (VALOR_UNITARIO_PAUTA) stands beside.
ALTER TABLE ORVEX_VEN.ITEM_SAIDA_PRODUTO ADD (
  ID_ITEM_SAIDA_PRODUTO      NUMBER(10),
  TIPO_UNIDADE_MEDIDA        VARCHAR2(1),
  VALOR_UNITARIO_PAUTA       NUMBER(15,4),
  ALIQUOTA_ICMS              NUMBER(7,4),
  SEQUENCIAL_CONTA_CORRENTE  NUMBER(8)
);
CREATE SEQUENCE ORVEX_VEN.SQ_ITEM_SAIDA_PRODUTO START WITH 10001;
-- One weighing of an item: the batch weighed, its box and production day. The older key
-- columns take the item and the weighing's own id.
ALTER TABLE ORVEX_VEN.ITEM_SAIDA_PRODUTO_LOTE ADD (
  ID_ITEM_SAIDA_PRODUTO_LOTE  NUMBER(10),
  ID_ITEM_SAIDA_PRODUTO       NUMBER(10),
  ID_LOTE                     NUMBER(10),
  NUMERO_CAIXA                NUMBER(10),
  DATA_PRODUCAO               DATE
);
CREATE SEQUENCE ORVEX_VEN.SQ_ITEM_SAIDA_PRODUTO_LOTE START WITH 10001;
-- An order cancelled with its invoice asks for a new invoice to be printed when REIMPRIMIR_NOTA is 1.
ALTER TABLE ORVEX_VEN.PEDIDO ADD REIMPRIMIR_NOTA NUMBER(1) DEFAULT 0;
