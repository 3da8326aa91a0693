-- Rights of an employee over cattle purchase orders (1 allowed).
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD (
  CANCELAR_ORDEM_COMPRA_GADO  NUMBER(1),
  ALTERA_TAB_DESCONTO_GADO    NUMBER(1),
  ALTERAR_VALOR_NEGOCIADO     NUMBER(1)
);
-- 0 hides the slaughter-lot page of an order from the employee; lot prices changeable.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD (
  PERMISSAO_ORDEM_COMPRA_GADO  NUMBER(1),
  PERMITE_ALTERAR_PRECOS_LOTE  NUMBER(1)
);
-- A dismissed employee is no longer offered as an order's buyer.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD (
  DATA_DEMISSAO  DATE
);
