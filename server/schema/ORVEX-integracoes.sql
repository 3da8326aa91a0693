-- Taxpayer-registry replies kept for a day, by CNPJ and state; DATA is when the row was
-- written.
CREATE TABLE ORVEX.CACHE_CADASTRO (
  CNPJ  VARCHAR2(20) NOT NULL,
  UF    VARCHAR2(2) NOT NULL,
  XML   VARCHAR2(4000),
  DATA  DATE DEFAULT SYSDATE
);
