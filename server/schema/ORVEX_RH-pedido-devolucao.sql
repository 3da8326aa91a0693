-- VISUALIZAR_PEDIDOS other than 0: the employee sees every sales region's orders; exactly 1 also
-- lets it change an existing order's payment condition.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD (
  VISUALIZAR_PEDIDOS  NUMBER(1) DEFAULT 0,
  ALTERAR_PEDIDOS     NUMBER(1) DEFAULT 0
);
