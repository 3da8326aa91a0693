-- Postal codes (digits only) and the city each one lies in.
CREATE TABLE ORVEX_FIN.CEP (
  CEP            VARCHAR2(8) NOT NULL,
  LOGRADOURO     VARCHAR2(100),
  BAIRRO         VARCHAR2(60),
  CODIGO_CIDADE  NUMBER(8),
  CONSTRAINT PK_CEP PRIMARY KEY (CEP)
);
