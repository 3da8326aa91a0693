-- Socio-environmental monitoring of an order's farms: the request columns the order window
-- keeps per request, the ids of sellers and farms at the monitoring service (filled by an
-- earlier integration) and the plant's monitoring API.
ALTER TABLE ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO ADD (
  ID_SOLICITACAO                VARCHAR2(60),
  DATA_CONCLUSAO                DATE,
  SITUACAO_SOLICITACAO          VARCHAR2(2),
  USUARIO_SOLICITACAO           VARCHAR2(30),
  MENSAGEM                      VARCHAR2(4000),
  SITUACAO_MONITORAMENTO        VARCHAR2(2),
  BIOMA                         VARCHAR2(200),
  LATITUDE                      VARCHAR2(60),
  LONGITUDE                     VARCHAR2(60),
  COORDENADAS_ALTERADAS         VARCHAR2(60),
  TIPO_MONITORAMENTO            VARCHAR2(100),
  DATA_MONITORAMENTO            DATE,
  ANOTACOES                     VARCHAR2(4000),
  LATITUDE_DECIMAL              VARCHAR2(60),
  LONGITUDE_DECIMAL             VARCHAR2(60),
  ID_SMBA                       VARCHAR2(60),
  COMERCIALIZACAO               VARCHAR2(60),
  DATA_CADASTRO_PARTIDA         DATE,
  USUARIO_ALTERACAO_PERTIDA     VARCHAR2(100),
  BLOCKCHAINHASH                VARCHAR2(200),
  ANALISE_CARTOGRAFICA_COMPL    VARCHAR2(4000),
  ANALISE_CARTOGRAFICA_PARECER  VARCHAR2(4000),
  LINK_PDF_RESULTADO            VARCHAR2(1000)
);

-- The seller's id at the monitoring service, and the CPF or CNPJ he is known by there when
-- it differs from his entity's.
ALTER TABLE ORVEX_PEC.PECUARISTA ADD (
  ID_INTEGRACAO  VARCHAR2(60),
  CPF_CNPJ       VARCHAR2(20)
);

-- The monitoring API of the plant (ORVEX_MAT.INTEGRACAO_API); the smallest one set counts.
ALTER TABLE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO ADD (
  NICEPLANET_ID_API  NUMBER(6)
);
