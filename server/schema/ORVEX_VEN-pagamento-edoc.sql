-- The intermediary of a category's sales (its CNPJ) and the seller's profile with it.
ALTER TABLE ORVEX_VEN.CATEGORIA_PEDIDO ADD (
  IDENTIFICACAO_PERFIL  VARCHAR2(60),
  CNPJ_INTERMEDIADOR    VARCHAR2(14)
);
-- The export registration of a container of goods bought for indirect export.
ALTER TABLE ORVEX_VEN.CONTAINER_EXPORT_INDIRETA ADD NUMERO_REGISTRO_EXPORTACAO VARCHAR2(20);
