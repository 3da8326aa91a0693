-- Card transactions of a sales order: OPERACAO A link, P/F payment read, V capture, C
-- cancellation; VALOR in currency units, STATUS the checkout's payment status number.
CREATE TABLE ORVEX_VEN.HISTORICO_TRANSACAO_CARTAO (
  ID_HISTORICO_TRANSACAO_CARTAO  NUMBER(12) NOT NULL,
  SEQUENCIAL_PEDIDO              NUMBER(10) NOT NULL,
  OPERACAO                       VARCHAR2(1),
  DATA                           DATE,
  DATA_EVENTO                    DATE,
  VIGENCIA_AUTORIZACAO           DATE,
  VALOR                          NUMBER(15,2),
  STATUS                         NUMBER(2),
  BANDEIRA                       VARCHAR2(40),
  CODIGO_AUTORIZACAO             VARCHAR2(40),
  LINK_PREAUTORIZACAO            VARCHAR2(400),
  CONSTRAINT PK_HISTORICO_TRANSACAO_CARTAO PRIMARY KEY (ID_HISTORICO_TRANSACAO_CARTAO)
);
CREATE SEQUENCE ORVEX_VEN.SQ_HISTORICO_TRANSACAO_CARTAO START WITH 10001;
