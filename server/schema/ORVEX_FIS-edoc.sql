-- Where the company is in the NF-e's town table and how it is taxed (CRT: 1 Simples Nacional,
-- 3 normal).
ALTER TABLE ORVEX_FIS.EMPRESA ADD (
  CODIGO_MUNICIPIO   NUMBER(7),
  REGIME_TRIBUTARIO  NUMBER(1) DEFAULT 3
);
