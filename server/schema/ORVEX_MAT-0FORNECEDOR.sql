-- The supplier's PIX key and the kind of its account, which a new payment modality takes.
ALTER TABLE ORVEX_MAT.FORNECEDOR ADD (
  TIPO_CONTA  VARCHAR2(2),
  TIPO_CHAVE  VARCHAR2(2),
  CHAVE_PIX   VARCHAR2(100)
);
-- The supplier's own account as the cattle orders mirror the seller's payee account into it.
ALTER TABLE ORVEX_MAT.FORNECEDOR ADD (
  CONTA_CORRENTE_FORNECEDOR  VARCHAR2(20),
  DIGITO_CONTA_CORRENTE      VARCHAR2(3)
);
