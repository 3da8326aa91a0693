-- Document models of company 1, in the folder "Expedição" of the group "Faturamento", which
-- lists FATURISTA only. Model 1 is the commitment term of a loading list: the romaneios are
-- typed one a line (list parameter SEQUENCIAL_ROMANEIO, IN-list key 31), the master query
-- ROMANEIO gives one document per romaneio and its detail NOTAS the list's notes. Models 8002
-- and 8003 are the CT-e's service contract and the carrier's declaration, read through the
-- CT-e under IN-list key 17.
INSERT INTO ORVEX.GRUPO_DOCUMENTO (ID_GRUPO_DOCUMENTO, DESCRICAO) VALUES (8000, 'Faturamento');
INSERT INTO ORVEX.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO, DESCRICAO)
VALUES (8000, 8000, 'Expedição');
INSERT INTO ORVEX.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO) VALUES (8000, 'FATURISTA');

INSERT INTO ORVEX.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, NOME_ARQUIVO, TIPO, ID_GRUPO_DOCUMENTO_PASTA, MODELO)
VALUES (1, 'Termo de Compromisso', 'TermoCompromisso.fodt', 'W', 8000,
'<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:automatic-styles>
  <style:style style:name="T1" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>
 </office:automatic-styles>
 <office:body>
  <office:text>
   <text:h text:outline-level="1">Termo de Compromisso</text:h>
   <text:p>Romaneio: &lt;&lt;SEQUENCIAL_ROMANEIO&gt;&gt;<text:tab/>Saída: &lt;&lt;DATA_SAIDA&gt;&gt;</text:p>
   <text:p>Veículo: &lt;&lt;PLACA_VEICULO&gt;&gt; - &lt;&lt;UF_PLACA&gt;&gt;</text:p>
   <text:p>A transportadora <text:span text:style-name="T1">&lt;&lt;TRANS</text:span><text:span text:style-name="T1">PORTADORA&gt;&gt;</text:span> compromete-se a entregar as &lt;&lt;QUANTIDADE_NOTAS&gt;&gt; notas fiscais deste romaneio nos destinos nelas indicados, mantendo a carga refrigerada e os lacres intactos até a descarga.</text:p>
   <text:p>Campo Grande, &lt;&lt;DATA_SAIDA&gt;&gt;.</text:p>
   <text:p>______________________________ Motorista</text:p>
  </office:text>
 </office:body>
</office:document>');
INSERT INTO ORVEX.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, NOME, COMANDO_SQL, ID_QUERY_MASTER, PESQUISA)
VALUES (8000, 1, 'ROMANEIO',
'SELECT R.SEQUENCIAL_ROMANEIO, R.DATA_SAIDA, R.PLACA_VEICULO, R.UF_PLACA, T.RAZAO_SOCIAL TRANSPORTADORA,
       (SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA S WHERE S.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) QUANTIDADE_NOTAS
  FROM ORVEX_VEN.ROMANEIO R, ORVEX_VEN.TRANSPORTADORA T
 WHERE T.SEQUENCIAL_TRANSPORTADORA (+) = R.SEQUENCIAL_TRANSPORTADORA
   AND R.SEQUENCIAL_ROMANEIO IN (SELECT TO_NUMBER(C.CARACTER) FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 31)
 ORDER BY R.SEQUENCIAL_ROMANEIO', NULL, 0);
INSERT INTO ORVEX.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, NOME, COMANDO_SQL, ID_QUERY_MASTER, PESQUISA)
VALUES (8001, 1, 'NOTAS',
'SELECT S.NUMERO_NOTA, S.VALOR_TOTAL FROM ORVEX_MAT.NOTA_SAIDA S
 WHERE S.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO ORDER BY S.NUMERO_NOTA', 8000, 0);
INSERT INTO ORVEX.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, NOME, COMANDO_SQL, ID_QUERY_MASTER, PESQUISA)
VALUES (8002, 1, 'PESQUISA_ROMANEIO',
'SELECT R.SEQUENCIAL_ROMANEIO "Romaneio", R.PLACA_VEICULO "Placa" FROM ORVEX_VEN.ROMANEIO R
 WHERE R.CODIGO_EMPRESA = 1 ORDER BY R.SEQUENCIAL_ROMANEIO', NULL, 1);
INSERT INTO ORVEX.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO, NOME, LABEL, TIPO, TAMANHO, ORDEM, VALOR_DEFAULT,
  PESQUISA_DESCRICAO, PARAMETRO_INTERNO, ID_MODELO_DOCUMENTO_QUERY)
VALUES (1, 'SEQUENCIAL_ROMANEIO', 'Romaneios', 'Lista de Valores', 120, 31, NULL, 1, 0, 8002);

-- The service contract of a subcontracted trip and the carrier's declaration to the payer.
INSERT INTO ORVEX.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, NOME_ARQUIVO, TIPO, ID_GRUPO_DOCUMENTO_PASTA, MODELO)
VALUES (8002, 'Contrato de Prestação de Serviço de Transporte', 'ContratoSubcontratacao.fodt', 'W', 8000,
'<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:body>
  <office:text>
   <text:h text:outline-level="1">Contrato de Prestação de Serviço de Transporte</text:h>
   <text:p>Contratante: &lt;&lt;EMITENTE&gt;&gt;, CNPJ &lt;&lt;EMITENTE_CNPJ&gt;&gt;.</text:p>
   <text:p>Contratada: &lt;&lt;SUBCONTRATADO&gt;&gt;, CNPJ &lt;&lt;SUBCONTRATADO_CNPJ&gt;&gt;.</text:p>
   <text:p>Objeto: o transporte da carga do CT-e &lt;&lt;NUMERO_DOCUMENTO&gt;&gt;, de &lt;&lt;ORIGEM&gt;&gt; a &lt;&lt;DESTINO&gt;&gt;, pelo valor de R$ &lt;&lt;VALOR&gt;&gt;.</text:p>
  </office:text>
 </office:body>
</office:document>');
INSERT INTO ORVEX.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, NOME, COMANDO_SQL, ID_QUERY_MASTER, PESQUISA)
VALUES (8003, 8002, 'CONTRATO',
'SELECT C.NUMERO_DOCUMENTO, C.EMITENTE_RAZAO_SOCIAL EMITENTE, C.EMITENTE_CNPJ, E.NOME SUBCONTRATADO,
       E.CPF_CNPJ SUBCONTRATADO_CNPJ, C.CIDADE_INI_XMUN ORIGEM, C.CIDADE_FIM_XMUN DESTINO, C.VALOR_PRESTACAO_SERVICO_TOTAL VALOR
  FROM ORVEX_FIS.CTE C, ORVEX_VEN.ENTIDADE E
 WHERE E.CODIGO_ENTIDADE (+) = C.SUBCONTRATADO_ID_ENTIDADE
   AND C.ID_CTE IN (SELECT K.NUMERO FROM ORVEX.CLAUSULA_IN K WHERE K.CHAVE = 17)', NULL, 0);
INSERT INTO ORVEX.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, NOME_ARQUIVO, TIPO, ID_GRUPO_DOCUMENTO_PASTA, MODELO)
VALUES (8003, 'Declaração da Transportadora', 'DeclaracaoTransportadora.fodt', 'W', 8000,
'<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:body>
  <office:text>
   <text:h text:outline-level="1">Declaração</text:h>
   <text:p>&lt;&lt;EMITENTE&gt;&gt; declara a &lt;&lt;TOMADOR&gt;&gt; que a carga do CT-e &lt;&lt;NUMERO_DOCUMENTO&gt;&gt;, de valor R$ &lt;&lt;VALOR_CARGA&gt;&gt;, seguiu refrigerada de &lt;&lt;ORIGEM&gt;&gt; a &lt;&lt;DESTINO&gt;&gt;.</text:p>
  </office:text>
 </office:body>
</office:document>');
INSERT INTO ORVEX.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, NOME, COMANDO_SQL, ID_QUERY_MASTER, PESQUISA)
VALUES (8004, 8003, 'DECLARACAO',
'SELECT C.NUMERO_DOCUMENTO, C.EMITENTE_RAZAO_SOCIAL EMITENTE, C.DESTINATARIO_RAZAO_SOCIAL TOMADOR,
       C.VALOR_TOTAL_CARGA VALOR_CARGA, C.CIDADE_INI_XMUN ORIGEM, C.CIDADE_FIM_XMUN DESTINO
  FROM ORVEX_FIS.CTE C WHERE C.ID_CTE IN (SELECT K.NUMERO FROM ORVEX.CLAUSULA_IN K WHERE K.CHAVE = 17)', NULL, 0);
UPDATE ORVEX_VEN.PARAMETROS SET ID_MODELO_DOCUMENTO_CONTRATO = 8002, ID_DOCUMENTO_TERMO_COMPROMISSO = 1
 WHERE CODIGO_EMPRESA = 1;
-- The trip 7800 is subcontracted to Rodoviário Campo Grande (entity 7801), so its two CT-e
-- carry the contract; the supermarket that pays the freight (7803) gets the declaration.
UPDATE ORVEX_FIS.CTE_VIAGEM SET SUBCONTRATACAO = 1 WHERE ID_CTE_VIAGEM = 7800;
UPDATE ORVEX_FIS.CTE SET SUBCONTRATADO_ID_ENTIDADE = 7801 WHERE ID_CTE IN (7801, 7802);
INSERT INTO ORVEX_VEN.DOCUMENTOS_TRANSPORTADORA (ID_DOCUMENTOS_TRANSPORTADORA, CODIGO_EMPRESA, ID_ENTIDADE, ID_MODELO_DOCUMENTO)
VALUES (8000, 1, 7803, 8003);
-- A report-type model: the notes of one romaneio (numeric parameter, 7001 by default) as a
-- banded report of the report engine's text form, read through the pipeline RBpp_NOTAS.
INSERT INTO ORVEX.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, NOME_ARQUIVO, TIPO, ID_GRUPO_DOCUMENTO_PASTA, MODELO)
VALUES (8001, 'Notas do Romaneio', NULL, 'R', 8000,
'object NotasRomaneio: TppReport
  Title = ''Notas do Romaneio''
  PaperSize = A4
  DataPipeline = RBpp_NOTAS
  object Cabecalho: TppHeaderBand
    Height = 14
    object Titulo: TppLabel
      Left = 10
      Top = 2
      Width = 120
      Height = 6
      Caption = ''Notas fiscais do romaneio''
      FontBold = True
    end
    object lblNumero: TppLabel
      Left = 10
      Top = 9
      Width = 30
      Caption = ''Nota''
    end
    object lblValor: TppLabel
      Left = 60
      Top = 9
      Width = 30
      Caption = ''Valor''
      Alignment = Right
    end
  end
  object Detalhe: TppDetailBand
    Height = 6
    object Numero: TppDBText
      Left = 10
      Width = 30
      Field = RBpp_NOTAS.NUMERO_NOTA
    end
    object Valor: TppDBText
      Left = 60
      Width = 30
      Field = RBpp_NOTAS.VALOR_TOTAL
      Alignment = Right
    end
  end
end');
INSERT INTO ORVEX.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, NOME, COMANDO_SQL, ID_QUERY_MASTER, PESQUISA)
VALUES (8005, 8001, 'NOTAS',
'SELECT S.NUMERO_NOTA, S.VALOR_TOTAL FROM ORVEX_MAT.NOTA_SAIDA S
 WHERE S.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO ORDER BY S.NUMERO_NOTA', NULL, 0);
INSERT INTO ORVEX.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO, NOME, LABEL, TIPO, TAMANHO, ORDEM, VALOR_DEFAULT,
  PESQUISA_DESCRICAO, PARAMETRO_INTERNO, ID_MODELO_DOCUMENTO_QUERY)
VALUES (8001, 'SEQUENCIAL_ROMANEIO', 'Romaneio', 'Numérico', 80, 1, '7001', 0, 0, NULL);
-- Trip 7800 filled up once on the way, for its fuelling report.
INSERT INTO ORVEX_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, ID_CTE_VIAGEM, POSTO, LITROS)
VALUES (8000, 7800, 'Posto Trevo de Presidente Prudente', 420);
