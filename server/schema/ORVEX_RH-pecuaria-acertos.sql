-- Whether an employee may give a seller's bonus from the settlements of an order.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD ALTERAR_PROGRAMA_BONUS NUMBER(1);
