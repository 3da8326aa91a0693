-- What the incoming invoices read of the cattle side: the seller's CNPJ when he bills as a
-- company, the fiscal class of a species group, the carrier and truck of a cattle receipt.
ALTER TABLE ORVEX_PEC.PECUARISTA ADD (
  POSSUI_CNPJ  NUMBER(1) DEFAULT 0,
  CNPJ         VARCHAR2(20)
);
ALTER TABLE ORVEX_PEC.GRUPO_ESPECIE ADD (
  CODIGO_CLASSIFICACAO_FISCAL  NUMBER(10)
);
ALTER TABLE ORVEX_PEC.RECEBIMENTO_GADO ADD (
  SEQUENCIAL_TRANSPORTADORA  NUMBER(10)
);
ALTER TABLE ORVEX_PEC.PESAGEM_GADO ADD (
  PLACA         VARCHAR2(10),
  UF_PLACA      VARCHAR2(2),
  PESO_LIQUIDO  NUMBER(15,3),
  PESO_BRUTO    NUMBER(15,3)
);
-- The unit a species is invoiced in (heads: CB); an invoice item of a species without one is refused.
ALTER TABLE ORVEX_PEC.ESPECIE_GADO ADD CODIGO_UNIDADE_MEDIDA VARCHAR2(3) DEFAULT 'CB';
