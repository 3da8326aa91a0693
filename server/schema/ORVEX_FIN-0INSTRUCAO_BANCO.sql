-- How each bank takes a collection instruction. NAO_ENVIAR 1: the bank is never sent it, so its
-- slips leave it out of the rebate as well.
CREATE TABLE ORVEX_FIN.INSTRUCAO_BANCO (
  CODIGO_BANCO               NUMBER(4) NOT NULL,
  CODIGO_INSTRUCAO_COBRANCA  NUMBER(6) NOT NULL,
  NAO_ENVIAR                 NUMBER(1) DEFAULT 0,
  CONSTRAINT PK_INSTRUCAO_BANCO PRIMARY KEY (CODIGO_BANCO, CODIGO_INSTRUCAO_COBRANCA)
);
