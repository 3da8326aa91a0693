-- Commission entries of sales agents, by title, order or payable title that paid them.
-- STATUS 'A' open, 'L' released; TIPO_COMISSAO 'F' billing, 'R' receipt.
CREATE TABLE ORVEX_FIN.CONTA_CORRENTE_AGENTE (
  SEQUENCIAL_CONTA_CORRENTE_AGENTE  NUMBER(10) NOT NULL,
  CODIGO_EMPRESA                    NUMBER(4),
  CODIGO_REPRESENTANTE              NUMBER(10),
  SEQUENCIAL_TITULO_RECEBER         NUMBER(10),
  SEQUENCIAL_PEDIDO                 NUMBER(10),
  SEQUENCIAL_TITULO_PAGAR           NUMBER(10),
  CODIGO_ESPECIE_COMISSAO           NUMBER(6),
  CODIGO_INSTRUCAO_COBRANCA         NUMBER(6),
  DOCUMENTO                         VARCHAR2(30),
  VALOR_BASE                        NUMBER(15,2),
  ALIQUOTA                          NUMBER(7,4),
  VALOR                             NUMBER(15,2),
  TIPO_COMISSAO                     VARCHAR2(1),
  STATUS                            VARCHAR2(1),
  DATA_CRIACAO                      DATE,
  DATA_LIBERACAO                    DATE,
  CONSTRAINT PK_CONTA_CORRENTE_AGENTE PRIMARY KEY (SEQUENCIAL_CONTA_CORRENTE_AGENTE)
);
CREATE SEQUENCE ORVEX_FIN.SQ_CONTA_CORRENTE_AGENTE START WITH 10001;
