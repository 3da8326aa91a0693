-- A trip's fuelling order: its printed code, the station that supplies it, litres or a full
-- tank, the manager who signs it; cancelled, or invoiced once the station's incoming note is in.
ALTER TABLE ORVEX_FIS.CTE_VIAGEM_ABASTECIMENTO ADD (
  CODIGO_ORDEM_ABASTECIMENTO  NUMBER(10),
  ID_ENTIDADE_FORNECEDOR      NUMBER(10),
  QUANTIDADE                  NUMBER(10,2),
  COMPLETAR_TANQUE            NUMBER(1) DEFAULT 0,
  ID_ENTIDADE_GERENTE         NUMBER(10),
  DATA_CANCELAMENTO           DATE,
  USUARIO_CANCELAMENTO        VARCHAR2(30),
  SEQUENCIAL_NOTA_ENTRADA     NUMBER(10)
);
-- The truck that makes the trip, and its drivers (the lowest id is the first driver).
ALTER TABLE ORVEX_FIS.CTE_VIAGEM ADD CODIGO_EQUIPAMENTO NUMBER(10);
CREATE TABLE ORVEX_FIS.CTE_VIAGEM_MOTORISTA (
  ID_CTE_VIAGEM_MOTORISTA  NUMBER(10) NOT NULL,
  ID_CTE_VIAGEM            NUMBER(10) NOT NULL,
  NOME                     VARCHAR2(60),
  CPF                      VARCHAR2(14),
  CONSTRAINT PK_CTE_VIAGEM_MOTORISTA PRIMARY KEY (ID_CTE_VIAGEM_MOTORISTA)
);
