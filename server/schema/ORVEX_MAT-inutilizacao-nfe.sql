-- Number ranges voided at the tax authority: one row per range, written only once the
-- e-document server confirmed it, so every row holds the authority's protocol.
-- INDICADOR_OPERACAO 0 incoming, 1 outgoing.
CREATE TABLE ORVEX_MAT.INUTILIZACAO_NFE (
  ID_INUTILIZACAO_NFE  NUMBER(10) NOT NULL,
  SERIE                VARCHAR2(3),
  NUMERO_INICIAL       NUMBER(9),
  NUMERO_FINAL         NUMBER(9),
  MOTIVO               VARCHAR2(2000),
  DATA_CRIACAO         DATE,
  USUARIO_CRIACAO      VARCHAR2(30),
  CODIGO_EMPRESA       NUMBER(4),
  NUMERO_PROTOCOLO     VARCHAR2(30),
  INDICADOR_OPERACAO   NUMBER(1),
  CONSTRAINT PK_INUTILIZACAO_NFE PRIMARY KEY (ID_INUTILIZACAO_NFE)
);
CREATE SEQUENCE ORVEX_MAT.SQ_INUTILIZACAO_NFE START WITH 10001;
