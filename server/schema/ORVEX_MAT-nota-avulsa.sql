-- What the manual outgoing invoice's editor adds to an invoice: the last number of a range,
-- the order typed, the service activity, the charge species of its titles, the weighing,
-- the category's operation and the client's state as chosen.
ALTER TABLE ORVEX_MAT.NOTA_SAIDA ADD (
  NUMERO_COMPLEMENTO        NUMBER(9),
  NUMERO_PEDIDO             NUMBER(10),
  CODIGO_ATIVIDADE_SERVICO  VARCHAR2(20),
  ID_ESPECIE_COBRANCA       NUMBER(6),
  ID_PESAGEM                NUMBER(10),
  OPERACAO                  VARCHAR2(5),
  ESTADO_CLIENTE            VARCHAR2(2)
);
-- What the validation of a manual outgoing invoice found wrong: the text and the two values
-- that disagree. The rows of an invoice are written again at each validation.
CREATE TABLE ORVEX_MAT.NOTA_SAIDA_DIVERGENCIA (
  ID_NOTA_SAIDA_DIVERGENCIA  NUMBER(10) NOT NULL,
  SEQUENCIAL_NOTA_SAIDA      NUMBER(10) NOT NULL,
  DESCRICAO                  VARCHAR2(2000),
  VALOR_A                    NUMBER(15,2),
  VALOR_B                    NUMBER(15,2),
  CONSTRAINT PK_NOTA_SAIDA_DIVERGENCIA PRIMARY KEY (ID_NOTA_SAIDA_DIVERGENCIA)
);
CREATE INDEX ORVEX_MAT.IX_NOTA_SAIDA_DIVERGENCIA_NOTA ON ORVEX_MAT.NOTA_SAIDA_DIVERGENCIA (SEQUENCIAL_NOTA_SAIDA);
CREATE SEQUENCE ORVEX_MAT.SQ_NOTA_SAIDA_DIVERGENCIA START WITH 10001;
-- Service activity codes of the municipal service invoice.
CREATE TABLE ORVEX_MAT.CODIGO_ATIVIDADE (
  CODIGO_ATIVIDADE  VARCHAR2(20) NOT NULL,
  DESCRICAO         VARCHAR2(200),
  CONSTRAINT PK_CODIGO_ATIVIDADE PRIMARY KEY (CODIGO_ATIVIDADE)
);
