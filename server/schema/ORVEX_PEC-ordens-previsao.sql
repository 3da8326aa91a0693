-- The closed slaughter forecasts: a production line's day whose orders may no longer change
-- their schedule until the forecast is reopened.
CREATE TABLE ORVEX_PEC.PREVISAO_ESCALA_ABATE (
  ID_LINHA_PRODUCAO  NUMBER(6) NOT NULL,
  DATA_ABATE         DATE NOT NULL,
  DATA_FECHAMENTO    DATE,
  USUARIO            VARCHAR2(30),
  CONSTRAINT PK_PREVISAO_ESCALA_ABATE PRIMARY KEY (ID_LINHA_PRODUCAO, DATA_ABATE)
);
