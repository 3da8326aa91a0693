-- Schema INAC: what the national meat institute of Uruguay receives from the plant. Only its
-- user's existence turns its use on; the demo has none.

-- The slaughter days already exported, per company: their schedule can no longer change.
CREATE TABLE INAC.HISTORICO_EXPORTACAO_ESCALA (
  DATA_ABATE      DATE NOT NULL,
  CODIGO_EMPRESA  NUMBER(4) NOT NULL
);
