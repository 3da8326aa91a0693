-- Payables rights of an employee: VISUALIZAR_TITULO_PAGAR 0 shows only the titles he
-- created; ALTERAR_DISTRIBUICAO lets him change the cost split of approved titles.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD (
  VISUALIZAR_TITULO_PAGAR  NUMBER(1) DEFAULT 1,
  ALTERAR_DISTRIBUICAO     NUMBER(1) DEFAULT 0
);
-- PERMITE_EXCLUIR_DISTRIB_FIN 0: the employee may not add, change or remove cost split rows.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD PERMITE_EXCLUIR_DISTRIB_FIN NUMBER(1) DEFAULT 1;
