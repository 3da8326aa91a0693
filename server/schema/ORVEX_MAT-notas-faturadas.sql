-- The fiscal seal a billed invoice carries (number as "0000000 0", check digit, series).
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD (
  SELO_FISCAL_NUMERO  VARCHAR2(10),
  SELO_FISCAL_DIGITO  VARCHAR2(2),
  SELO_FISCAL_SERIE   VARCHAR2(5)
);
-- The last number printed on a company's numbered invoice forms: printing sets it, the next
-- print suggests the one after it.
CREATE TABLE ORVEX_MAT.NOTA_SAIDA_SEQUENCIA (
  CODIGO_EMPRESA  NUMBER(4) NOT NULL,
  SEQUENCIA_NOTA  NUMBER(9),
  CONSTRAINT PK_NOTA_SAIDA_SEQUENCIA PRIMARY KEY (CODIGO_EMPRESA)
);
