-- Weighing classes by carcass weight: a carcass falls in the active class of its species whose
-- range holds its total.
ALTER TABLE ORVEX_PEC.CLASSIFICACAO_PESAGEM ADD (
  PESO_INICIAL  NUMBER(15,3),
  PESO_FINAL    NUMBER(15,3),
  RENEGOCIAR    NUMBER(1) DEFAULT 0,
  ATIVO         NUMBER(1) DEFAULT 1
);
-- A species weighed as one piece (PESAGEM 'U'): its weighing row is the whole carcass.
ALTER TABLE ORVEX_PEC.ESPECIE_GADO ADD (
  PESAGEM  VARCHAR2(1)
);
-- The typification's short mark on the romaneio ('N' prints nothing).
ALTER TABLE ORVEX_PEC.TIPIFICACAO_GADO ADD (
  SIGLA  VARCHAR2(10)
);
-- A typification that condemns the carcass (with a discount): weighing report G lists it apart.
ALTER TABLE ORVEX_PEC.TIPIFICACAO_GADO ADD (
  CONDENACAO  NUMBER(1) DEFAULT 0
);
