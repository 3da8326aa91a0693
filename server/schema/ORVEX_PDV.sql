-- Schema ORVEX_PDV: the point of sale and the layout rules it shares with the NF-e.

-- From when a technical note of the NF-e layout is in force, per company, model and environment.
CREATE TABLE ORVEX_PDV.NOTA_TECNICA (
  CODIGO_EMPRESA  NUMBER(4) NOT NULL,
  MODELO          VARCHAR2(2) NOT NULL,
  AMBIENTE        NUMBER(1) NOT NULL,
  NOTA            VARCHAR2(10) NOT NULL,
  VERSAO          VARCHAR2(6) NOT NULL,
  DATA_VIGENCIA   DATE NOT NULL,
  CONSTRAINT PK_NOTA_TECNICA PRIMARY KEY (CODIGO_EMPRESA, MODELO, AMBIENTE, NOTA, VERSAO)
);
