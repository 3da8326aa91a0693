-- What the purchase orders read of an entity: its code typed by the clerk, its documents
-- and kind ('F' natural person, 'J' company).
ALTER TABLE ORVEX_VEN.ENTIDADE ADD (
  CODIGO_ENTIDADE  VARCHAR2(20),
  CPF_CNPJ         VARCHAR2(20),
  RG_INSCRICAO     VARCHAR2(20),
  TIPO_ENTIDADE    VARCHAR2(1)
);
-- Where an entity lives, as the NF-e recipient records print it.
ALTER TABLE ORVEX_VEN.ENTIDADE ADD (
  ENDERECO  VARCHAR2(100),
  BAIRRO    VARCHAR2(60),
  CIDADE    VARCHAR2(60),
  UF        VARCHAR2(2),
  CEP       VARCHAR2(9),
  FONE      VARCHAR2(20),
  ID_PAIS   NUMBER(6)
);
-- A seller under the state's special regime: the ICMS of origin of his producer invoices is
-- taken whole, without the list price's discount.
ALTER TABLE ORVEX_VEN.ENTIDADE ADD REGIME_ESPECIAL NUMBER(1) DEFAULT 0;
-- The number of the entity's address, apart from the street.
ALTER TABLE ORVEX_VEN.ENTIDADE ADD NUMERO VARCHAR2(10);
-- The entity's main e-mail address (further ones in ORVEX_VEN.ENTIDADE_EMAIL).
ALTER TABLE ORVEX_VEN.ENTIDADE ADD E_MAIL VARCHAR2(200);
