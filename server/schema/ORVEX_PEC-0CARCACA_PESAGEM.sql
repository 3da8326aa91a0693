-- Carcass weighings of a slaughter lot.
CREATE TABLE ORVEX_PEC.CARCACA_PESAGEM (
  ID_CARCACA_PESAGEM  NUMBER(10) NOT NULL,
  ID_LOTE_ABATE       NUMBER(10) NOT NULL,
  SEQUENCIA           NUMBER(6),
  PESO                NUMBER(15,3),
  MODIFICADO          NUMBER(1) DEFAULT 0,
  PERCENTUAL_DESCONTO_PESO  NUMBER(7,4) DEFAULT 0,
  CONSTRAINT PK_CARCACA_PESAGEM PRIMARY KEY (ID_CARCACA_PESAGEM)
);
CREATE INDEX ORVEX_PEC.IX_CARCACA_PESAGEM_LOTE ON ORVEX_PEC.CARCACA_PESAGEM (ID_LOTE_ABATE);
-- Both sides of a carcass as weighed (or generated, ORIGEM 'M'), with its class, quality,
-- typification and species; each side has its own number within the lot.
ALTER TABLE ORVEX_PEC.CARCACA_PESAGEM ADD (
  ID_CLASSIFICACAO_PESAGEM  NUMBER(10),
  CARCACA1                  NUMBER(6),
  CARCACA2                  NUMBER(6),
  PESO1                     NUMBER(15,3),
  PESO2                     NUMBER(15,3),
  ID_QUALIDADE_CARCACA      NUMBER(6),
  ID_TIPIFICACAO_GADO       NUMBER(6),
  ID_ESPECIE_GADO           NUMBER(6),
  ORIGEM                    VARCHAR2(1)
);
CREATE SEQUENCE ORVEX_PEC.SQ_CARCACA_PESAGEM START WITH 10001;
-- Half-carcass B's own typification and quality, where the plant classifies each half.
ALTER TABLE ORVEX_PEC.CARCACA_PESAGEM ADD (
  ID_TIPIFICACAO_GADO_B     NUMBER(6),
  ID_QUALIDADE_CARCACA_B    NUMBER(6)
);
