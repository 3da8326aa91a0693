-- Company 1's delivery receipts end with the payment-on-delivery stub; it prints no carcass
-- traceability sheets.
UPDATE ORVEX_VEN.PARAMETROS SET IMPRIME_RECIBO_PGTO_ENTREGA = 1, IMP_RASTREAB_COMPROV_ENTREGA = 0
 WHERE CODIGO_EMPRESA = 1;
