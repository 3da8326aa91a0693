-- Customers; CGC holds the CNPJ (or CPF) as typed, with or without separators. A payable title
-- may name one instead of a supplier (a refund).
CREATE TABLE ORVEX_FIN.CLIENTE (
  CODIGO_CLIENTE      NUMBER(10) NOT NULL,
  NOME                VARCHAR2(100),
  RAZAO_SOCIAL        VARCHAR2(100),
  CGC                 VARCHAR2(20),
  INSCRICAO_ESTADUAL  VARCHAR2(20),
  TIPO_PESSOA         VARCHAR2(1),
  CONSTRAINT PK_CLIENTE PRIMARY KEY (CODIGO_CLIENTE)
);
CREATE SEQUENCE ORVEX_FIN.SQ_CLIENTE START WITH 10001;
