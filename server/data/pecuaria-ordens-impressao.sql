-- What the printed purchase orders of both companies carry under their items.
UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO
   SET TERMO_DE_ACEITE = 'Declaro estar de acordo com os preços, prazos e condições desta Ordem de Compra.'
 WHERE CODIGO_EMPRESA IN (1, 2);
UPDATE ORVEX_FIS.EMPRESA SET FAX = '(67) 3321-4500' WHERE CODIGO_EMPRESA = 1;
