-- The inspection service (SIF) number of a production table item and of an entry batch, which a
-- shipped box's list shows (the greatest over the box's entry batch).
ALTER TABLE ORVEX_PCP.ITEM_TABELA_PCP ADD SIF NUMBER(6);
ALTER TABLE ORVEX_PCP.LOTE_ENTRADA ADD CODIGO_SIF NUMBER(6);
