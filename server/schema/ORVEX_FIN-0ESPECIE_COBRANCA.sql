-- Charge species: how a receivable title is collected, with the bank's default daily
-- interest (JUROS, percent a month) and fine (MULTA, percent) of the titles it collects.
CREATE TABLE ORVEX_FIN.ESPECIE_COBRANCA (
  ID_ESPECIE_COBRANCA  NUMBER(6) NOT NULL,
  CODIGO               VARCHAR2(5),
  DESCRICAO            VARCHAR2(60),
  TIPO                 VARCHAR2(2),
  CODIGO_BANCO         NUMBER(4),
  JUROS                NUMBER(9,4),
  MULTA                NUMBER(9,4),
  CONSTRAINT PK_ESPECIE_COBRANCA PRIMARY KEY (ID_ESPECIE_COBRANCA)
);
