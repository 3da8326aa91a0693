-- NF-e settings of the companies (their parameter rows come with the receivables' data):
-- company 1 writes NF-e record files in the test environment into the data folder's nfe/,
-- company 2 emits no NF-e.
UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_NFE = 1, PASTA_DESTINO_NFE = 'nfe', IDENTIFICACAO_AMBIENTE_NFE = 2,
  IP_NFE = '127.0.0.1', PORTA_NFE = 8080, TIPO_EMISSOR = 2, IMPRIME_DANFE_CONFERENCIA = 0, VERSAO_XML_NFE = '4.00',
  VERSAO_PROCESSO_EMISSAO_NFE = 'ORVEX 1.0', FORMATO_IMPRESSAO_DANFE = 1, EXIBE_VALOR_FRETE_NFE = 1,
  EXIBE_PESO_NFE_ENTRADA = 1, EXIBE_PESO_NFE_SAIDA = 1, CASA_DECIMAL_PESO_NFE = 3
 WHERE CODIGO_EMPRESA = 1;
UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_NFE = 0, TIPO_EMISSOR = NULL WHERE CODIGO_EMPRESA = 2;
-- Cattle of the bovine group are invoiced under NCM 0102.29.90 (the groups come with the
-- slaughter parameters).
UPDATE ORVEX_PEC.GRUPO_ESPECIE SET CODIGO_CLASSIFICACAO_FISCAL = 4101 WHERE ID_GRUPO_ESPECIE = 1;
