-- Dispatch slips (romaneios): one truck load of orders or billed invoices, its driver, truck and
-- seal. DATA_BAIXA is set once the load's folder is closed.
CREATE TABLE ORVEX_VEN.ROMANEIO (
  SEQUENCIAL_ROMANEIO        NUMBER(10) NOT NULL,
  CODIGO_EMPRESA             NUMBER(4),
  DATA                       DATE,
  DATA_SAIDA                 DATE,
  DATA_BAIXA                 DATE,
  SEQUENCIAL_REGIAO_VENDA    NUMBER(10),
  USUARIO_VISTO              VARCHAR2(30),
  OBSERVACOES                VARCHAR2(1000),
  PLACA_VEICULO              VARCHAR2(10),
  NUMERO_LACRE               VARCHAR2(60),
  SEQUENCIAL_TRANSPORTADORA  NUMBER(10),
  LIBERADO                   NUMBER(1),
  CODIGO_MOTORISTA           NUMBER(10),
  UF_PLACA                   VARCHAR2(2),
  CONSTRAINT PK_ROMANEIO PRIMARY KEY (SEQUENCIAL_ROMANEIO)
);
CREATE SEQUENCE ORVEX_VEN.SQ_ROMANEIO START WITH 10001;
