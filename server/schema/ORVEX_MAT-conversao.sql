-- The head office's registration of a supplier's branch: branches of one head office convert
-- each other's titles.
ALTER TABLE ORVEX_MAT.FORNECEDOR ADD (
  CGC_MATRIZ  VARCHAR2(20)
);
