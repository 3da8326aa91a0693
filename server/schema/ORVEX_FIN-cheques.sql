-- Cheques: bank movements of species 'CHE' wait with DOCUMENTO '-' until their cheque is
-- printed, which gives them the cheque number and the payee.
CREATE TABLE ORVEX_FIN.MOVIMENTO_BANCARIO (
  SEQUENCIAL_MOVIMENTO_BANCARIO  NUMBER(10) NOT NULL,
  SEQUENCIAL_CONTA_CORRENTE      NUMBER(8) NOT NULL,
  CODIGO_EMPRESA                 NUMBER(4),
  CODIGO_ESPECIE_MOVIMENTO       VARCHAR2(3),
  DOCUMENTO                      VARCHAR2(10),
  NOMINAL                        VARCHAR2(40),
  VALOR                          NUMBER(12,2),
  DATA                           DATE,
  IMPRIME_RECIBO                 NUMBER(1),
  CONSTRAINT PK_MOVIMENTO_BANCARIO PRIMARY KEY (SEQUENCIAL_MOVIMENTO_BANCARIO)
);
CREATE SEQUENCE ORVEX_FIN.SQ_MOVIMENTO_BANCARIO START WITH 10001;

-- The cheque form of a bank: LARGURA columns a cheque, QUANTIDADE_CHEQUES side by side on a
-- sheet of QUANTIDADE_LINHAS lines; each item's row and column on the first cheque of a row.
ALTER TABLE ORVEX_FIN.BANCO ADD (
  LARGURA             NUMBER(4),
  QUANTIDADE_CHEQUES  NUMBER(2),
  QUANTIDADE_LINHAS   NUMBER(4),
  IMPRESSAO_OITAVOS   NUMBER(1),
  LINHA_VALOR         NUMBER(4),
  COLUNA_VALOR        NUMBER(4),
  LINHA_EXTENSO1      NUMBER(4),
  COLUNA_EXTENSO1     NUMBER(4),
  LINHA_EXTENSO2      NUMBER(4),
  COLUNA_EXTENSO2     NUMBER(4),
  LINHA_NOMINAL       NUMBER(4),
  COLUNA_NOMINAL      NUMBER(4),
  LINHA_DATA          NUMBER(4),
  COLUNA_DATA         NUMBER(4),
  LINHA_ANO           NUMBER(4),
  COLUNA_ANO          NUMBER(4)
);

-- The cheque window's working list, one per session.
CREATE GLOBAL TEMPORARY TABLE ORVEX_FIN.WORK_CHEQUE (
  DOCUMENTO                      VARCHAR2(10) NOT NULL,
  NOMINAL                        VARCHAR2(40),
  VALOR                          NUMBER(12,2) NOT NULL,
  IMPRIME                        NUMBER(1),
  RECIBO                         NUMBER(1),
  SEQUENCIAL_MOVIMENTO_BANCARIO  NUMBER NOT NULL,
  SEQUENCIAL_CONTA_CORRENTE      NUMBER NOT NULL,
  DATA                           DATE
) ON COMMIT PRESERVE ROWS;
CREATE INDEX ORVEX_FIN.AK_WORK_CHEQUE_DOCUMENTO ON ORVEX_FIN.WORK_CHEQUE (DOCUMENTO);

-- A cheque that pays no title pays the commitment it was drawn on.
ALTER TABLE ORVEX_FIN.MOVIMENTO_BANCARIO ADD CODIGO_EMPENHO NUMBER(15);
