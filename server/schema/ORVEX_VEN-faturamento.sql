-- An entity's registration situation ('A' active); it is kept apart from ATIVA, which
-- EntidadeAtiva reads.
ALTER TABLE ORVEX_VEN.ENTIDADE ADD (
  SITUACAO  VARCHAR2(1) DEFAULT 'A'
);
CREATE VIEW ORVEX_VEN.V_ENTIDADE AS
  SELECT ID_ENTIDADE, NOME, SITUACAO, ATIVA
    FROM ORVEX_VEN.ENTIDADE;
