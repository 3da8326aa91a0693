-- Invoice settlements of receivable titles waiting in the approval workflow; SITUACAO 'P'
-- while pending. Approved ones become ORVEX_FIN.RECEBIMENTO_FATURA rows.
CREATE TABLE ORVEX_GER.RECEBIMENTO_FATURA_WF (
  ID_RECEBIMENTO_FATURA_WF       NUMBER(10) NOT NULL,
  SEQUENCIAL_TITULO_RECEBER      NUMBER(10) NOT NULL,
  CODIGO_TIPO_BAIXA              NUMBER(4),
  DATA                           DATE,
  VALOR_BRUTO                    NUMBER(15,2),
  VALOR_LIQUIDO                  NUMBER(15,2),
  ACRESCIMO1                     NUMBER(15,2),
  ACRESCIMO2                     NUMBER(15,2),
  DESCONTO1                      NUMBER(15,2),
  DESCONTO2                      NUMBER(15,2),
  VALOR_COTACAO                  NUMBER(15,6),
  NUMERO_COMPROVANTE_RETENCAO    VARCHAR2(30),
  DATA_PAGAMENTO                 DATE,
  NUMERO_FATURA                  VARCHAR2(30),
  OBSERVACAO                     VARCHAR2(2000),
  SITUACAO                       VARCHAR2(1),
  USUARIO                        VARCHAR2(30),
  DATA_CRIACAO                   DATE,
  CONSTRAINT PK_RECEBIMENTO_FATURA_WF PRIMARY KEY (ID_RECEBIMENTO_FATURA_WF)
);
CREATE SEQUENCE ORVEX_GER.SQ_RECEBIMENTO_FATURA_WF START WITH 10001;
