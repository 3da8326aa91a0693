-- Where a farm lies (CEP of ORVEX_FIN.CEP), its registrations, its own Funrural rate and
-- its ids (farm and seller link) at the monitoring service.
ALTER TABLE ORVEX_PEC.PROPRIEDADE_RURAL ADD (
  CEP                VARCHAR2(9),
  NUMERO_CAR         VARCHAR2(60),
  CNPJ_PROPRIEDADE   VARCHAR2(20),
  LATITUDE           VARCHAR2(20),
  LONGITUDE          VARCHAR2(20),
  ALIQUOTA_FUNRURAL  NUMBER(7,4),
  ATIVA              NUMBER(1) DEFAULT 1,
  CODIGO_FAZENDA_INTEGRACAO  VARCHAR2(60),
  ID_INTEGRACAO_VINCULO      VARCHAR2(60)
);
-- Road distances to the plant (km on dirt and on asphalt) and the driving directions.
ALTER TABLE ORVEX_PEC.PROPRIEDADE_RURAL ADD (
  DISTANCIA_TERRA    NUMBER(10,2),
  DISTANCIA_ASFALTO  NUMBER(10,2),
  ROTEIRO            VARCHAR2(2000)
);
-- The farm's address and producer registration: shown by the farm lookups, and the recipient
-- of an incoming invoice.
ALTER TABLE ORVEX_PEC.PROPRIEDADE_RURAL ADD (
  ENDERECO            VARCHAR2(100),
  NUMERO              VARCHAR2(10),
  BAIRRO              VARCHAR2(60),
  TELEFONE            VARCHAR2(20),
  INSCRICAO_PRODUTOR  VARCHAR2(20)
);
