-- An incoming category that moves no stock on entry must say how a cancellation moves it back.
ALTER TABLE ORVEX_MAT.CATEGORIA_NOTA_ENTRADA ADD (
  ATUALIZA_ESTOQUE_ENTRADA        VARCHAR2(1) DEFAULT 'S',
  TIPO_MOVIMENTACAO_CANCELAMENTO  NUMBER(6)
);
