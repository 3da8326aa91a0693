-- Peripherals of a workstation (ESTACAO, its name in upper case) in a company: the kind of
-- cheque and barcode reader it has ('S' serial, 'L' one that types into the field) and the
-- serial line settings of that reader.
CREATE TABLE ORVEX_PCP.PARAMETRO_BALANCA (
  CODIGO_EMPRESA         NUMBER(4) NOT NULL,
  ESTACAO                VARCHAR2(30) NOT NULL,
  TIPO_LEITOR            VARCHAR2(1),
  PORTA_LEITOR           VARCHAR2(20),
  BITS_SEGUNDOS_LEITOR   NUMBER(6),
  BITS_DADOS_LEITOR      NUMBER(2),
  BITS_PARADA_LEITOR     NUMBER(3,1),
  PARIDADE_LEITOR        VARCHAR2(10),
  CONTROLE_FLUXO_LEITOR  VARCHAR2(10),
  CONSTRAINT PK_PARAMETRO_BALANCA PRIMARY KEY (CODIGO_EMPRESA, ESTACAO)
);
