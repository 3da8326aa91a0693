-- 1 lets an employee add, modify and delete billed invoices, and cancel them.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD (
  ALTERAR_NOTA_SAIDA  NUMBER(1),
  CANCELAR_PEDIDO     NUMBER(1)
);
