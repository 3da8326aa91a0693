-- Where an asset stands and how it left: its write-off type and note, cost object, location,
-- responsible person, situation and location note, as the asset invoices set them and their
-- cancellation gives them back.
ALTER TABLE ORVEX_FIS.BEM ADD (
  ID_TIPO_BAIXA_BEM    NUMBER(6),
  OBSERVACAO_BAIXA     VARCHAR2(500),
  CODIGO_OBJETO_CUSTO  NUMBER(10),
  ID_LOCAL             NUMBER(10),
  RESPONSAVEL          VARCHAR2(100),
  SITUACAO             VARCHAR2(1),
  OBSERVACAO_LOCAL     VARCHAR2(500)
);
