-- A carrier's freight letters may leave out the issuer's header: a setting of the sales
-- parameters of that carrier (by their SEQUENCIAL_TRANSPORTADORA).
ALTER TABLE ORVEX_VEN.PARAMETROS ADD (
  RETIRAR_CABECALHO_CARTA_FRETE  NUMBER(1) DEFAULT 0
);
