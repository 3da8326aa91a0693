-- What the e-document manager checks and follows up around a send: the layout's state, the
-- customers paid through Supplier Pay, billing dates, SIGSIF-closed days, retained ICMS-ST units.

-- A layout no longer used (ATIVO 0), or kept for receiving files only (EXPEDICAO 0), sends no
-- expedition file.
ALTER TABLE ORVEX_VEN.LAYOUT_ARQUIVO_EXP_REC ADD (
  ATIVO      NUMBER(1) DEFAULT 1,
  EXPEDICAO  NUMBER(1) DEFAULT 1
);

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

-- The Supplier Pay transaction of an order.
ALTER TABLE ORVEX_VEN.PEDIDO ADD SUPPLIER_CODIGO_TRANSACAO VARCHAR2(60);

-- Each request to Supplier Pay (ROTINA: revalidarpreautorizacao, enviarfaturamento,
-- solicitarboletos, cancelarfaturamento) and the refusals the service gives a note.
CREATE TABLE ORVEX_VEN.SUPPLIER_PAY_CHAMADA (
  ID_SUPPLIER_PAY_CHAMADA  NUMBER(10) NOT NULL,
  ID_NOTA_FISCAL           NUMBER(10) NOT NULL,
  ROTINA                   VARCHAR2(30),
  DATA_CHAMADA             DATE,
  CONSTRAINT PK_SUPPLIER_PAY_CHAMADA PRIMARY KEY (ID_SUPPLIER_PAY_CHAMADA)
);
CREATE SEQUENCE ORVEX_VEN.SQ_SUPPLIER_PAY_CHAMADA START WITH 1;
CREATE TABLE ORVEX_VEN.SUPPLIER_PAY_RECUSA (
  ID_NOTA_FISCAL  NUMBER(10) NOT NULL,
  ROTINA          VARCHAR2(30) NOT NULL,
  MENSAGEM        VARCHAR2(200),
  CONSTRAINT PK_SUPPLIER_PAY_RECUSA PRIMARY KEY (ID_NOTA_FISCAL, ROTINA)
);

-- The document model printed as the commitment term of a romaneio's notes.
ALTER TABLE ORVEX_VEN.PARAMETROS ADD ID_DOCUMENTO_TERMO_COMPROMISSO NUMBER(10);

-- Billing days of a company: SITUACAO 'F' closed, 'P' or empty not opened, any other open.
CREATE TABLE ORVEX_FIS.CONTROLE_DATA_FATURAMENTO (
  DATA_FATURAMENTO  DATE NOT NULL,
  CODIGO_EMPRESA    NUMBER(4) NOT NULL,
  SITUACAO          VARCHAR2(1),
  CONSTRAINT PK_CONTROLE_DATA_FATURAMENTO PRIMARY KEY (DATA_FATURAMENTO, CODIGO_EMPRESA)
);

-- Units of an incoming invoice's item with retained ICMS-ST used by outgoing invoices.
CREATE TABLE ORVEX_VEN.CONTROLE_ICMSST_RETIDO (
  ID_CONTROLE_ICMSST_RETIDO  NUMBER(10) NOT NULL,
  SEQUENCIAL_NOTA_ENTRADA    NUMBER(10),
  CODIGO_MATERIAL            NUMBER(10),
  SEQUENCIAL_NOTA_SAIDA      NUMBER(10),
  UNIDADES_UTILIZADAS        NUMBER(15,4),
  UNIDADES_DISPONIVEIS       NUMBER(15,4),
  CONSTRAINT PK_CONTROLE_ICMSST_RETIDO PRIMARY KEY (ID_CONTROLE_ICMSST_RETIDO)
);

-- A romaneio split off another counts, for its slips, as part of its master.
ALTER TABLE ORVEX_VEN.ROMANEIO ADD SEQUENCIAL_ROMANEIO_MASTER NUMBER(10);

-- The quantity of an incoming item the retained ICMS-ST control shares out.
ALTER TABLE ORVEX_MAT.ITEM_NOTA_ENTRADA ADD QUANTIDADE NUMBER(15,4);
