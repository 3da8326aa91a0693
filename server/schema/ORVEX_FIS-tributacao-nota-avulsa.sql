-- A taxation line of an outgoing invoice: the ICMS rate an exempt or other line corresponds to,
-- and ORIGEM 'A' on the lines generated from the invoice's items (Null on lines typed by hand).
ALTER TABLE ORVEX_FIS.TRIBUTACAO_SAIDA ADD (
  ALIQUOTA_ICMS_CORRESP  NUMBER(7,4),
  ORIGEM                 VARCHAR2(1)
);
