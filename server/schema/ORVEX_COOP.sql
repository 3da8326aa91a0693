-- The cooperative's members' rural properties: the producer's address and registration that a
-- duplicata of cattle sold from the property carries.
CREATE TABLE ORVEX_COOP.PROPRIEDADE_RURAL (
  ID_PROPRIEDADE_RURAL  NUMBER(10) NOT NULL,
  NOME                  VARCHAR2(100),
  INSCRICAO_PRODUTOR    VARCHAR2(20),
  ENDERECO              VARCHAR2(100),
  CIDADE                VARCHAR2(60),
  CEP                   VARCHAR2(9),
  UF                    VARCHAR2(2),
  CONSTRAINT PK_PROPRIEDADE_RURAL PRIMARY KEY (ID_PROPRIEDADE_RURAL)
);
