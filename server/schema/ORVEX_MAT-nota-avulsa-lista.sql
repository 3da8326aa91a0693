-- What the manual outgoing invoice list reads and writes of an invoice beyond its first
-- columns: the payment condition's key the save looks up, the customer's UF taken from a rural
-- property, the port of embarkation of an export, the due-date extension, the ICMS ST value,
-- the discount shown in the grid and the point-of-sale coupon the invoice came from.
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD (
  SEQUENCIAL_CONDICAO_PAGAMENTO  NUMBER(10),
  UF                             VARCHAR2(2),
  SEQUENCIAL_PORTO               NUMBER(10),
  PRORROGACAO_VENCIMENTO         NUMBER(4),
  VALOR_ICMS_ST                  NUMBER(15,2),
  DESCONTO                       NUMBER(15,2),
  ID_CUPOM                       NUMBER(10)
);
-- Stock transfers between warehouses: an invoice with exactly one transfer row is a transfer
-- invoice, whose number, observations and carrier alone may still change.
CREATE TABLE ORVEX_MAT.TRANSFERENCIA (
  ID_TRANSFERENCIA               NUMBER(10) NOT NULL,
  SEQUENCIAL_NOTA_SAIDA          NUMBER(10),
  CODIGO_ALMOXARIFADO_ORIGEM     NUMBER(6),
  CODIGO_ALMOXARIFADO_DESTINO    NUMBER(6),
  DATA                           DATE,
  CONSTRAINT PK_TRANSFERENCIA PRIMARY KEY (ID_TRANSFERENCIA)
);
-- Number counters of the categories with a series of their own: one per company, kind,
-- series and species (GERAR_NUMERO_NFE with four arguments).
CREATE TABLE ORVEX_MAT.NUMERO_NFE_SERIE (
  CODIGO_EMPRESA  NUMBER(4) NOT NULL,
  TIPO            VARCHAR2(5) NOT NULL,
  SERIE           VARCHAR2(3) NOT NULL,
  ESPECIE         VARCHAR2(5) NOT NULL,
  ULTIMO_NUMERO   NUMBER(9) NOT NULL,
  CONSTRAINT PK_NUMERO_NFE_SERIE PRIMARY KEY (CODIGO_EMPRESA, TIPO, SERIE, ESPECIE)
);
