-- Financial distribution of a payable title: shares of its value charged to a commitment
-- (under the unified chart, an accounting account) and optionally a cost object.
CREATE TABLE ORVEX_FIN.CUSTO_TITULO_PAGAR (
  ID_CUSTO_TITULO_PAGAR    NUMBER(10) NOT NULL,
  SEQUENCIAL_TITULO_PAGAR  NUMBER(10) NOT NULL,
  CODIGO_EMPENHO           NUMBER(15),
  CODIGO_OBJETO_CUSTO      NUMBER(10),
  VALOR                    NUMBER(15,2) DEFAULT 0,
  OBSERVACAO               VARCHAR2(500),
  ID_HISTORICO             NUMBER(10),
  ORIGEM                   VARCHAR2(1),
  CONSTRAINT PK_CUSTO_TITULO_PAGAR PRIMARY KEY (ID_CUSTO_TITULO_PAGAR)
);
CREATE SEQUENCE ORVEX_FIN.SQ_CUSTO_TITULO_PAGAR START WITH 10001;
