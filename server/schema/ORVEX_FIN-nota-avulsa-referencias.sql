-- The head office's CNPJ of a branch client: a complement may refer to the invoices of any
-- client of the same head office.
ALTER TABLE ORVEX_FIN.CLIENTE ADD CGC_MATRIZ VARCHAR2(20);

-- ECF equipment of a company, as the coupon panel looks it up by its code.
CREATE TABLE ORVEX_FIN.PDV (
  SEQUENCIAL_PDV  NUMBER(10) NOT NULL,
  CODIGO_EMPRESA  NUMBER(4) NOT NULL,
  CODIGO_PDV      NUMBER(6) NOT NULL,
  NOME            VARCHAR2(60),
  MODELO          VARCHAR2(30),
  NUMERO_SERIE    VARCHAR2(30),
  CONSTRAINT PK_PDV PRIMARY KEY (SEQUENCIAL_PDV)
);
