-- GERAR_TITULO_FRETE_CTRC 1: a printed freight bill gets a payable title (else an incoming
-- note); IMPRIME_CTRC names the print procedure of the bills (empty: the text print).
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  GERAR_TITULO_FRETE_CTRC  NUMBER(1) DEFAULT 0,
  IMPRIME_CTRC             VARCHAR2(100)
);
