-- Credit types of customers; SUPPLIER_ENVIO_NFE_FSDA 1 lets an FS-DA note still in processing
-- go to Supplier Pay's billing.
CREATE TABLE ORVEX_FIN.TIPO_CREDITO (
  ID_TIPO_CREDITO          NUMBER(10) NOT NULL,
  DESCRICAO                VARCHAR2(60),
  SUPPLIER_ENVIO_NFE_FSDA  NUMBER(1) DEFAULT 0,
  CONSTRAINT PK_TIPO_CREDITO PRIMARY KEY (ID_TIPO_CREDITO)
);

-- FORMA_ANALISE_CREDITO 2: the customer's credit goes through Supplier Pay. ATIVO_SAFE_TRACE 1:
-- its orders' traceability XML goes to SafeTrace.
ALTER TABLE ORVEX_FIN.CLIENTE ADD (
  FORMA_ANALISE_CREDITO  NUMBER(1),
  ID_TIPO_CREDITO        NUMBER(10),
  ATIVO_SAFE_TRACE       NUMBER(1) DEFAULT 0
);
