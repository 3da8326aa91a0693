-- Fiscal document models ("55" NF-e, "SE" service invoice...) with whether their items need
-- a CFOP; and whether a company's invoices bear ISS.
CREATE TABLE ORVEX_FIS.MODELO_DOCUMENTO_EFD (
  ID_MODELO_DOCUMENTO_EFD  NUMBER(6) NOT NULL,
  CODIGO                   VARCHAR2(3),
  DESCRICAO                VARCHAR2(60),
  VALIDA_CFOP              NUMBER(1) DEFAULT 1,
  CONSTRAINT PK_MODELO_DOCUMENTO_EFD PRIMARY KEY (ID_MODELO_DOCUMENTO_EFD)
);
ALTER TABLE ORVEX_FIS.EMPRESA ADD INCIDE_ISS NUMBER(1) DEFAULT 0;
