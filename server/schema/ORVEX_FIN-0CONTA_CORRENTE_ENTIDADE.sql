-- Bank accounts an entity registers for paying a favoured party (another entity). TIPO_CONTA
-- 1 current, 2 savings; TIPO the kind of advance the account serves; ATIVA 1 in use, 0 given
-- up (NULL counts as in use).
CREATE TABLE ORVEX_FIN.CONTA_CORRENTE_ENTIDADE (
  ID_CONTA_CORRENTE_ENTIDADE  NUMBER(10) NOT NULL,
  ID_ENTIDADE                 NUMBER(10) NOT NULL,
  ID_ENTIDADE_FAVORECIDO      NUMBER(10),
  CODIGO_BANCO                NUMBER(4),
  AGENCIA                     VARCHAR2(15),
  DIGITO_AGENCIA              VARCHAR2(3),
  CONTA                       VARCHAR2(20),
  DIGITO_CONTA                VARCHAR2(3),
  TIPO_CONTA                  NUMBER(1),
  TIPO                        VARCHAR2(15),
  TIPO_PESSOA_FAVORECIDO      VARCHAR2(1),
  CNPJ_CPF_FAVORECIDO         VARCHAR2(19),
  NOME                        VARCHAR2(100),
  ATIVA                       NUMBER(1) DEFAULT 1,
  CONSTRAINT PK_CONTA_CORRENTE_ENTIDADE PRIMARY KEY (ID_CONTA_CORRENTE_ENTIDADE)
);
CREATE SEQUENCE ORVEX_FIN.SQ_CONTA_CORRENTE_ENTIDADE START WITH 10001;
