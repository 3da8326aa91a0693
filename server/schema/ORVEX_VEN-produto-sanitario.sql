-- Products as the certificate lists them: the text the inspection knows them by, the kind
-- of volume they travel in, and whether they are edible (1) or not (0).
ALTER TABLE ORVEX_VEN.PRODUTO ADD (
  DESCRICAO_CERTIFICADO  VARCHAR2(100),
  ESPECIE_VOLUME         VARCHAR2(20),
  COMESTIVEL             NUMBER(1) DEFAULT 0
);
