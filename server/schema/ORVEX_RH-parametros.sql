-- PERMITE_VALOR_ADICIONAL_FRETE 1 when the employee may type an extra freight value when
-- closing the freight of a purchase.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD (
  PERMITE_VALOR_ADICIONAL_FRETE  NUMBER(1) DEFAULT 0
);
