-- 1 lets the employee delete occurrences of payable titles.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD PERMITE_EXCLUIR_OCORRENCIA NUMBER(1);
