-- The reason a manual invoice was cancelled, kept for the fiscal books.
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD OBSERVACOES_LIVROS_FISCAIS VARCHAR2(40);
-- What an asset item's invoice changed on the asset, kept so that a cancellation can give the
-- asset back its cost object, location, responsible person, situation and location note.
ALTER TABLE ORVEX_MAT.ITEM_NOTA_SERVICO ADD (
  OBJETO_CUSTO_BEM_ANTERIOR      NUMBER(10),
  ID_LOCAL_BEM_ANTERIOR          NUMBER(10),
  RESPONSAVEL_BEM_ANTERIOR       VARCHAR2(100),
  SITUACAO_ANTERIOR              VARCHAR2(1),
  OBSERVACAO_LOCAL_BEM_ANTERIOR  VARCHAR2(500)
);
