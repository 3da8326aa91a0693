-- The units of the group: DBLINK names the database link that reaches a unit's own database
-- (boxes boned from quarters slaughtered there read their slaughter rows through it).
CREATE TABLE ORVEX.UNIDADE (
  ID_UNIDADE      NUMBER(6) NOT NULL,
  CODIGO_EMPRESA  NUMBER(4),
  DESCRICAO       VARCHAR2(100),
  DBLINK          VARCHAR2(128),
  CONSTRAINT PK_UNIDADE PRIMARY KEY (ID_UNIDADE)
);
