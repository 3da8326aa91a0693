-- Species and series of the manual invoices: company 1 "NFe" series 1 and service invoices
-- "NFSe" series S1; company 2 prints "NF" series 1 and numbers them by species and series.
UPDATE ORVEX_VEN.PARAMETROS SET ESPECIE = 'NFe', SERIE = '1', ESPECIE_NFSE = 'NFSe', SERIE_NFSE = 'S1'
 WHERE CODIGO_EMPRESA = 1;
UPDATE ORVEX_VEN.PARAMETROS SET ESPECIE = 'NF', SERIE = '1', CONTROLA_NUMERACAO_NOTA = 1, TIPO_EMISSOR = NULL
 WHERE CODIGO_EMPRESA = 2;
