-- A cooperative installation (CODIGO_COOPERATIVA above 0) prints the titles' notes on its
-- slips; IMPRIME_DUPLICATA names the bankdesk entry that prints duplicatas, whose due date is
-- the title's original one when IMPRESSAO_VENCIMENTO_FAT is 'O'.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD (
  CODIGO_COOPERATIVA        NUMBER(6),
  IMPRIME_DUPLICATA         VARCHAR2(100),
  IMPRESSAO_VENCIMENTO_FAT  VARCHAR2(1)
);
