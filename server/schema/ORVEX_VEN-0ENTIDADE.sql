-- What the purchase orders read of an entity: its code typed by the clerk, its documents
-- and kind ('F' natural person, 'J' company).
ALTER TABLE ORVEX_VEN.ENTIDADE ADD (
  CODIGO_ENTIDADE  VARCHAR2(20),
  CPF_CNPJ         VARCHAR2(20),
  RG_INSCRICAO     VARCHAR2(20),
  TIPO_ENTIDADE    VARCHAR2(1)
);
