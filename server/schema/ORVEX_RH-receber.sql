-- 0 (or Null) limits an employee's receivable-title list to the titles he created.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD VISUALIZAR_TITULO_RECEBER NUMBER(1);
