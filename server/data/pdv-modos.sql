-- Company 1's two online terminals of the shop, both issuing normally.
INSERT INTO ORVEX_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, NOME, ATIVO, MODO_INTEGRACAO, TIPO_EMISSAO)
  VALUES (7340, 1, 'Caixa 1 Açougue', 1, 'ONLINE', '1');
INSERT INTO ORVEX_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, NOME, ATIVO, MODO_INTEGRACAO, TIPO_EMISSAO)
  VALUES (7341, 1, 'Caixa 2 Açougue', 1, 'ONLINE', '1');
-- The reasons the shop's clerk picks from when the terminals go into contingency.
UPDATE ORVEX_PDV.PARAMETRO_EMPRESA SET EDOC_MOTIVOS_CONTINGENCIA = 'Sem internet; ;Sefaz fora do ar;' WHERE CODIGO_EMPRESA = 1;
