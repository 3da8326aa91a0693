-- What the e-document manager checks and follows up around a send: the layout's state, the
-- Supplier Pay calls, the romaneio masters and retained ICMS-ST units.

-- A layout no longer used (ATIVO 0), or kept for receiving files only (EXPEDICAO 0), sends no
-- expedition file.
ALTER TABLE ORVEX_VEN.LAYOUT_ARQUIVO_EXP_REC ADD (
  ATIVO      NUMBER(1) DEFAULT 1,
  EXPEDICAO  NUMBER(1) DEFAULT 1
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
