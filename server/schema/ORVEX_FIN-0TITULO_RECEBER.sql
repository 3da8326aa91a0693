-- Receivable titles: what the slip and duplicata printers read and write. NUMERO_TITULO_BANCO
-- is the slip number a printer gives a title; SITUACAO 'I' once its slip was printed;
-- SITUACAO_DUPLICATA 'G' while its duplicata waits to be printed.
ALTER TABLE ORVEX_FIN.TITULO_RECEBER ADD (
  CODIGO_EMPRESA          NUMBER(4),
  CODIGO_CLIENTE          NUMBER(10),
  CODIGO_REPRESENTANTE    NUMBER(10),
  DATA_EMISSAO            DATE,
  DATA_VENCIMENTO         DATE,
  DATA_DESCONTO           DATE,
  VALOR                   NUMBER(15,2),
  VALOR_DESCONTO          NUMBER(15,2),
  MORA                    NUMBER(9,6),
  MORA_DIARIA             NUMBER(15,2),
  DATA_BAIXA              DATE,
  NUMERO_TITULO_BANCO     VARCHAR2(20),
  SITUACAO                VARCHAR2(1),
  SITUACAO_DUPLICATA      VARCHAR2(1)
);
