-- Basic-authentication login of an outside API and, for bearer APIs, the token with the
-- time it stops being valid; the login domain of APIs that ask for one; the API whose
-- resources an API shares (its principal).
ALTER TABLE ORVEX_MAT.INTEGRACAO_API ADD (
  USUARIO         VARCHAR2(100),
  SENHA           VARCHAR2(100),
  TOKEN           VARCHAR2(4000),
  VALIDADE_TOKEN  DATE,
  DOMINIO         VARCHAR2(100),
  ID_INTEGRACAO_API_PRINCIPAL  NUMBER(6)
);
