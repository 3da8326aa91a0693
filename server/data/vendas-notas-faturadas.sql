-- The billed invoices of both companies are of series 1, carried by Boiadeiro Transportes
-- when added by hand, without fiscal seals; an order whose titles differ from it only warns.
UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_SELO_FISCAL = 0, TRAVAR_FAT_VALOR_DIVERGENTE = 0, SERIE = '1',
  SEQUENCIAL_TRANSPORTADORA = 4101 WHERE CODIGO_EMPRESA IN (1, 2);
-- Company 1 prints its slips on a laser printer (its financial parameters come with the
-- receivables' data, after the billed invoices' own files).
UPDATE ORVEX_FIN.PARAMETROS SET IMPRIME_BOLETO_LASER = 1 WHERE CODIGO_EMPRESA = 1;
