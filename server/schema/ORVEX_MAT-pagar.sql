-- Supplier columns the payables windows show: the entity behind the supplier, its trade
-- name and its own bank account.
ALTER TABLE ORVEX_MAT.FORNECEDOR ADD (
  ID_ENTIDADE      NUMBER(10),
  NOME_FANTASIA    VARCHAR2(60),
  CODIGO_BANCO     NUMBER(4),
  CODIGO_AGENCIA   VARCHAR2(10),
  DIGITO_AGENCIA   VARCHAR2(2),
  CONTA_CORRENTE   VARCHAR2(20),
  DIGITO_CONTA     VARCHAR2(2)
);
