-- The outside e-document server's table of service invoices (RPS), which the NFS-e key setter
-- writes through the installation's "EdocNFSe" data source when a municipality authorised an
-- RPS without sending its key back.
CREATE TABLE ORVEX_NFE."TspdNFSe" (
  HANDLE          NUMBER(10) NOT NULL,
  CNPJ            VARCHAR2(14),
  IDINTEGRACAO    VARCHAR2(20),
  NRPS            NUMBER(10),
  SERIE           VARCHAR2(5),
  SITUACAO        VARCHAR2(20),
  MOTIVO          VARCHAR2(500),
  NPROTOCOLO      VARCHAR2(100),
  DTAUTORIZACAO   DATE,
  NNOTA           NUMBER(10),
  CODVERIFICACAO  VARCHAR2(30),
  CONSTRAINT PK_TSPDNFSE PRIMARY KEY (HANDLE)
);
