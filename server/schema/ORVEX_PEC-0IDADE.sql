-- Age brackets of slaughtered cattle (by teeth), as the slaughter registry records them; a lot's
-- price rows may be split by them.
CREATE TABLE ORVEX_PEC.IDADE (
  ID_IDADE      NUMBER(6) NOT NULL,
  CODIGO_IDADE  VARCHAR2(10),
  DESCRICAO     VARCHAR2(60),
  CONSTRAINT PK_IDADE PRIMARY KEY (ID_IDADE)
);
CREATE SEQUENCE ORVEX_PEC.SQ_IDADE START WITH 10001;
-- The age in months a bracket starts at; the brackets are listed youngest first by it.
ALTER TABLE ORVEX_PEC.IDADE ADD MESES_INICIO NUMBER(4);
