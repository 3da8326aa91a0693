-- 0 (or Null) limits an employee's receivable-title list to the titles he created.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD VISUALIZAR_TITULO_RECEBER NUMBER(1);
-- 1 lets an employee change the data of stored receivable titles of the usual origins.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD ALTERAR_TITULO NUMBER(1);
-- 1 lets an employee delete the collection instructions of a title.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD PERMITE_EXCLUIR_INSTRUCOES NUMBER(1);
-- 1 when the employee may cancel settlements of receivable titles.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD CANCELAR_LIQUIDACAO NUMBER(1);
