-- The road of a box back to its animal. A quarter (BANDA "1" or "2" of a carcass) is an entry
-- batch made at slaughter; a boning weighing of a production order bones one entry batch
-- (ID_LOTE_ENTRADA) into boxes, the entry batches of its production table's items. A batch
-- boned again came from an earlier boning, not from a quarter.
CREATE TABLE ORVEX_PCP.QUARTEIO (
  ID_QUARTEIO        NUMBER(10) NOT NULL,
  ID_LOTE_ENTRADA    NUMBER(10),
  ID_REGISTRO_ABATE  NUMBER(10),
  BANDA              VARCHAR2(1),
  CONSTRAINT PK_QUARTEIO PRIMARY KEY (ID_QUARTEIO)
);
CREATE TABLE ORVEX_PCP.FAMILIA (
  ID_FAMILIA  NUMBER(6) NOT NULL,
  DESCRICAO   VARCHAR2(100),
  CONSTRAINT PK_FAMILIA PRIMARY KEY (ID_FAMILIA)
);
ALTER TABLE ORVEX_PCP.TABELA_PCP ADD ID_FAMILIA NUMBER(6);
-- A plant that only bones bought material keeps the slaughter date and inspection number of
-- the raw material on the production order.
ALTER TABLE ORVEX_PCP.ORDEM_PRODUCAO ADD (
  DATA_ABATE  DATE,
  SIF         VARCHAR2(10)
);
ALTER TABLE ORVEX_PCP.PESAGEM_DESOSSA ADD (
  DATA_MOVIMENTO   DATE,
  ID_LOTE_ENTRADA  NUMBER(10)
);
-- A box: its label number, when it was packed, its animals' slaughter date, the pallet it was
-- shipped on and, for a box made from received product, the received item.
ALTER TABLE ORVEX_PCP.LOTE_ENTRADA ADD (
  NUMERO_CAIXA              NUMBER(12),
  DATA_PRODUCAO             DATE,
  DATA_ABATE                DATE,
  ID_PALLET_EXPEDICAO       NUMBER(10),
  ID_ITEM_RECEPCAO_PRODUTO  NUMBER(10)
);
