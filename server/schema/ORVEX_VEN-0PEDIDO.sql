-- Sales orders. The card columns follow a payment through the card checkout: ID_LINK and
-- URL_LINK of the payment link, ORDER_NUMBER_LINK of the payment made through it,
-- CARTAO_SITUACAO P pending, A authorised, R refused, C cancelled.
CREATE TABLE ORVEX_VEN.PEDIDO (
  SEQUENCIAL_PEDIDO            NUMBER(10) NOT NULL,
  NUMERO_PEDIDO                NUMBER(10),
  CODIGO_EMPRESA               NUMBER(4),
  CODIGO_CLIENTE               NUMBER(10),
  ID_ESPECIE_COBRANCA          NUMBER(6),
  DATA_EMISSAO                 DATE,
  DATA_ENTREGA                 DATE,
  SITUACAO                     VARCHAR2(1),
  ID_LINK                      VARCHAR2(100),
  URL_LINK                     VARCHAR2(400),
  ORDER_NUMBER_LINK            VARCHAR2(100),
  CARTAO_SITUACAO              VARCHAR2(1),
  PERC_PRE_AUTORIZACAO         NUMBER(7,4),
  DATA_ALTERACAO               DATE,
  CONSTRAINT PK_PEDIDO PRIMARY KEY (SEQUENCIAL_PEDIDO)
);
CREATE SEQUENCE ORVEX_VEN.SQ_PEDIDO START WITH 10001;
-- Where an order is delivered and the payment condition it was sold under.
ALTER TABLE ORVEX_VEN.PEDIDO ADD (
  SEQUENCIAL_LOCAL_ENTREGA   NUMBER(10),
  CODIGO_CONDICAO_PAGAMENTO  NUMBER(6)
);
