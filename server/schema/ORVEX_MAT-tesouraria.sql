-- Suppliers as the treasury prints them: the head office's registration of a branch
-- (branches of one head office convert each other's titles), the street number of the
-- address on a cheque receipt and the ledger account on the issued-cheque list.
ALTER TABLE ORVEX_MAT.FORNECEDOR ADD (
  CGC_MATRIZ             VARCHAR2(20),
  NUMERO                 VARCHAR2(10),
  CODIGO_CONTA_CONTABIL  NUMBER(10)
);
