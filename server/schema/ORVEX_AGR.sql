-- Schema ORVEX_AGR: agribusiness.

-- Farms of agribusiness customers: where the goods of a note go, with the farm's own state
-- registration, address and phone.
CREATE TABLE ORVEX_AGR.PROPRIEDADE_RURAL (
  SEQUENCIAL_PROPRIEDADE_RURAL  NUMBER(10) NOT NULL,
  ID_ENTIDADE                   NUMBER(10),
  NOME                          VARCHAR2(100),
  INSCRICAO_ESTADUAL            VARCHAR2(20),
  ENDERECO                      VARCHAR2(100),
  COMPLEMENTO                   VARCHAR2(200),
  CIDADE                        VARCHAR2(60),
  UF                            VARCHAR2(2),
  CEP                           VARCHAR2(9),
  FONE                          VARCHAR2(20),
  CONSTRAINT PK_PROPRIEDADE_RURAL_AGR PRIMARY KEY (SEQUENCIAL_PROPRIEDADE_RURAL)
);
