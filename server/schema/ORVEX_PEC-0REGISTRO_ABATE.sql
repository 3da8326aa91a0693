-- One animal's slaughter record in a lot; its occurrences discount kilos from the lot's
-- live-weight deal.
CREATE TABLE ORVEX_PEC.REGISTRO_ABATE (
  ID_REGISTRO_ABATE  NUMBER(10) NOT NULL,
  ID_LOTE_ABATE      NUMBER(10) NOT NULL,
  SEQUENCIA          NUMBER(6),
  DATA               DATE,
  CONSTRAINT PK_REGISTRO_ABATE PRIMARY KEY (ID_REGISTRO_ABATE)
);
CREATE SEQUENCE ORVEX_PEC.SQ_REGISTRO_ABATE START WITH 10001;
CREATE INDEX ORVEX_PEC.IX_REGISTRO_ABATE_LOTE ON ORVEX_PEC.REGISTRO_ABATE (ID_LOTE_ABATE);
-- The animal's place in the slaughter line and the carcass weighing it gave, with the
-- species, qualities and typifications of both halves as last classified.
ALTER TABLE ORVEX_PEC.REGISTRO_ABATE ADD (
  SEQUENCIA_ABATE     NUMBER(6),
  ID_CARCACA_PESAGEM  NUMBER(10),
  ID_ESPECIE          NUMBER(6),
  ID_QUALIDADE        NUMBER(6),
  ID_QUALIDADE_B      NUMBER(6),
  ID_TIPIFICACAO      NUMBER(6),
  ID_TIPIFICACAO_B    NUMBER(6)
);
-- What the slaughter line recorded of the animal: sex ('F' female), age, carcass
-- typification and where the carcass was stored.
ALTER TABLE ORVEX_PEC.REGISTRO_ABATE ADD (
  SEXO                      VARCHAR2(1),
  ID_IDADE                  NUMBER(6),
  ID_TIPIFICACAO_CARCACA    NUMBER(6),
  ID_ENDERECO_ALMOXARIFADO  NUMBER(10)
);
