-- Rota do Boi, the carrier of loading list 7001, is told by e-mail which notes it carries; the
-- billing desk of company 1 sends it.
INSERT INTO ORVEX.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, NOME, ASSUNTO, MENSAGEM)
VALUES (7345, 1, 'Notas do romaneio para a transportadora', 'Romaneio <sequencial_romaneio> - placa <placa_veiculo>',
  'Prezados <razao_social_transportadora>,' || CHR(13) || CHR(10) || 'seguem as notas do romaneio <sequencial_romaneio> da <razao_social_empresa>:'
  || CHR(13) || CHR(10) || '<lista_dados_notas>');
UPDATE ORVEX_VEN.TRANSPORTADORA SET ENVIAR_EMAIL_TRANSPORTADORA = 1, ID_AUTO_TEXTO = 7345 WHERE SEQUENCIAL_TRANSPORTADORA = 7101;
UPDATE ORVEX_VEN.PARAMETROS SET MAIL_FATURAMENTO_SAIDA = 'faturamento@serradourada.com.br' WHERE CODIGO_EMPRESA = 1;
