-- Entries of an entity's running account with the plant: agent commissions (TIPO 'CG', entity
-- kind 10) and cattle freight (TIPO 'FG', kind 7) of a settlement, credited or debited by their
-- commission kind. A freight entry names the receiving it pays (ID_RECEBIMENTO_GADO) in
-- DOCUMENTO, or else the number of the settlement's invoice.
CREATE TABLE ORVEX_VEN.CONTA_CORRENTE_ENTIDADE (
  ID_CONTA_CORRENTE_ENTIDADE  NUMBER(10) NOT NULL,
  ID_ENTIDADE                 NUMBER(10),
  ID_TIPO_ENTIDADE            NUMBER(6),
  TIPO                        VARCHAR2(2),
  CODIGO_ESPECIE_COMISSAO     NUMBER(6),
  ID_ACERTO                   NUMBER(10),
  ID_RECEBIMENTO_GADO         NUMBER(10),
  DOCUMENTO                   VARCHAR2(30),
  SEQUENCIAL_NOTA_SAIDA       NUMBER(10),
  VALOR                       NUMBER(15,2),
  DATA                        DATE,
  CONSTRAINT PK_VEN_CONTA_CORRENTE_ENTIDADE PRIMARY KEY (ID_CONTA_CORRENTE_ENTIDADE)
);
