-- Weighed price rows of a lot: net weight = (PESO - DESCONTO_PESO - PESO x DESCONTO %) x yield %.
CREATE TABLE ORVEX_PEC.LOTE_ABATE_PRECO (
  ID_LOTE_ABATE_PRECO        NUMBER(10) NOT NULL,
  ID_LOTE_ABATE              NUMBER(10) NOT NULL,
  ID_TIPIFICACAO_GADO        NUMBER(6),
  ID_ESPECIE_GADO            NUMBER(6),
  QUANTIDADE                 NUMBER(8),
  QUANTIDADE_ACERTO          NUMBER(8),
  PESO                       NUMBER(15,3),
  DESCONTO_PESO              NUMBER(15,3),
  DESCONTO                   NUMBER(7,4),
  PERCENTUAL_APROVEITAMENTO  NUMBER(7,4),
  PESO_LIQUIDO               NUMBER(15,3),
  CONSTRAINT PK_LOTE_ABATE_PRECO PRIMARY KEY (ID_LOTE_ABATE_PRECO)
);
CREATE SEQUENCE ORVEX_PEC.SQ_LOTE_ABATE_PRECO START WITH 10001;
-- A priced row: unit value and the species of the invoice and of the list price.
ALTER TABLE ORVEX_PEC.LOTE_ABATE_PRECO ADD (
  VALOR_UNITARIO        NUMBER(15,4),
  ID_ESPECIE_GADO_NOTA  NUMBER(6),
  ESPECIE_PAUTA         NUMBER(6)
);
-- The carcass class of a price row, its weight type ('M' carcass, 'V' live), the negotiated
-- price, the bonus ('V' amount per unit, else percent) and the price's justification.
ALTER TABLE ORVEX_PEC.LOTE_ABATE_PRECO ADD (
  ID_CLASSIFICACAO_PESAGEM       NUMBER(10),
  ID_QUALIDADE_CARCACA           NUMBER(6),
  ID_IDADE                       NUMBER(6),
  TIPO_PESO                      VARCHAR2(1) DEFAULT 'M',
  VALOR_UNITARIO_ORIGINAL        NUMBER(15,4),
  VALOR_DESCONTO_FUNRURAL        NUMBER(15,2),
  RASTREADO                      NUMBER(1) DEFAULT 0,
  TIPO_BONUS                     VARCHAR2(1),
  VALOR_BONUS                    NUMBER(15,4),
  ID_LOTE_ABATE_PRECO_CONDENACAO NUMBER(10),
  JUSTIFICATIVA_ALTERACAO_VALOR  VARCHAR2(2000),
  SITUACAO_APROVACAO             VARCHAR2(1)
);
CREATE INDEX ORVEX_PEC.IX_LOTE_ABATE_PRECO_LOTE ON ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE);
