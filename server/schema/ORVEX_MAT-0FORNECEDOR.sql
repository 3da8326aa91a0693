-- The supplier's PIX key and the kind of its account, which a new payment modality takes.
ALTER TABLE ORVEX_MAT.FORNECEDOR ADD (
  TIPO_CONTA  VARCHAR2(2),
  TIPO_CHAVE  VARCHAR2(2),
  CHAVE_PIX   VARCHAR2(100)
);
