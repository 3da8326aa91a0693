-- What the cancellation of a manual outgoing invoice and the certificate and transit-guide
-- prints read beyond the first columns of their tables.

-- Sales parameters: the certificate form's series, temperature and copies, whether the
-- inspection number is typed and whether the issuing plant's data are printed; the
-- settlement type and the grouping the cancellation of a manual invoice settles its titles by.
ALTER TABLE ORVEX_VEN.PARAMETROS ADD (
  SERIE_CERTIFICADO               VARCHAR2(5),
  GRAUS_CERTIFICADO               NUMBER(5,1),
  VIAS_CERTIFICADO                NUMBER(2),
  INFORMAR_NUMERO_SIF             NUMBER(1) DEFAULT 0,
  IMPRIME_DADOS_CERTIFICADO       NUMBER(1) DEFAULT 0,
  CODIGO_BAIXA_CANCELAMENTO_NOTA  NUMBER(4),
  MODO_CANCELAMENTO_TITULO        NUMBER(1) DEFAULT 0
);
