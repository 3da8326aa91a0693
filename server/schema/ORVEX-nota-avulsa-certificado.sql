-- The print procedures of the sanitary certificate and of the transit guide, by name.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  IMPRIME_CERTIFICADO_INSPECAO  VARCHAR2(100),
  IMPRIME_GUIA_TRANSITO         VARCHAR2(100)
);
