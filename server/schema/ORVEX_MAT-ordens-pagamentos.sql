-- The date a payment form falls due on, when it has a fixed one.
ALTER TABLE ORVEX_MAT.FORMA_PAGAMENTO ADD DATA DATE;
