-- Company 2 prints its notes on pre-printed forms: category 8100 "Venda balcão formulário"
-- names layout 8100 "NF FORMULARIO" (number, customer, items and totals on an 18 cm square
-- sheet). Notes 8101 (two items) and 8102 (one item) to Mercado Bom Preço are in typing; the
-- manager's "Imprime" prints them through the layout and marks them "A".
INSERT INTO ORVEX_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT) VALUES (8100, 'NF FORMULARIO',
  'object NF_FORMULARIO: TppReport' || CHR(10) ||
  '  Title = ''Nota fiscal em formulário''' || CHR(10) ||
  '  PaperSize = Custom' || CHR(10) ||
  '  PaperWidth = 180' || CHR(10) ||
  '  PaperHeight = 180' || CHR(10) ||
  '  MarginLeft = 5' || CHR(10) ||
  '  MarginTop = 5' || CHR(10) ||
  '  MarginRight = 5' || CHR(10) ||
  '  MarginBottom = 5' || CHR(10) ||
  '  DataPipeline = RBpp_NotaFiscal' || CHR(10) ||
  '  object Cabecalho: TppDetailBand' || CHR(10) ||
  '    Height = 42' || CHR(10) ||
  '    object lblSaida: TppLabel' || CHR(10) ||
  '      Left = 100' || CHR(10) ||
  '      Width = 12' || CHR(10) ||
  '      Caption = ''Saída''' || CHR(10) ||
  '      FontSize = 8' || CHR(10) ||
  '    end' || CHR(10) ||
  '    object Saida: TppDBText' || CHR(10) ||
  '      Left = 113' || CHR(10) ||
  '      Width = 4' || CHR(10) ||
  '      Field = RBpp_NotaFiscal.SAIDA' || CHR(10) ||
  '    end' || CHR(10) ||
  '    object lblEntrada: TppLabel' || CHR(10) ||
  '      Left = 120' || CHR(10) ||
  '      Width = 14' || CHR(10) ||
  '      Caption = ''Entrada''' || CHR(10) ||
  '      FontSize = 8' || CHR(10) ||
  '    end' || CHR(10) ||
  '    object Entrada: TppDBText' || CHR(10) ||
  '      Left = 135' || CHR(10) ||
  '      Width = 4' || CHR(10) ||
  '      Field = RBpp_NotaFiscal.ENTRADA' || CHR(10) ||
  '    end' || CHR(10) ||
  '    object lblNumero: TppLabel' || CHR(10) ||
  '      Left = 142' || CHR(10) ||
  '      Width = 8' || CHR(10) ||
  '      Caption = ''Nº''' || CHR(10) ||
  '      FontBold = True' || CHR(10) ||
  '    end' || CHR(10) ||
  '    object Numero: TppDBText' || CHR(10) ||
  '      Left = 150' || CHR(10) ||
  '      Width = 20' || CHR(10) ||
  '      Alignment = Right' || CHR(10) ||
  '      FontBold = True' || CHR(10) ||
  '      Field = RBpp_NotaFiscal.NUMERO_DOCUMENTO' || CHR(10) ||
  '    end' || CHR(10) ||
  '    object Natureza: TppDBText' || CHR(10) ||
  '      Top = 8' || CHR(10) ||
  '      Width = 90' || CHR(10) ||
  '      Field = RBpp_NotaFiscal.NATUREZA_OPERACAO' || CHR(10) ||
  '    end' || CHR(10) ||
  '    object Emissao: TppDBText' || CHR(10) ||
  '      Left = 130' || CHR(10) ||
  '      Top = 8' || CHR(10) ||
  '      Width = 40' || CHR(10) ||
  '      Alignment = Right' || CHR(10) ||
  '      Field = RBpp_NotaFiscal.DATA_EMISSAO' || CHR(10) ||
  '    end' || CHR(10) ||
  '    object Destinatario: TppDBText' || CHR(10) ||
  '      Top = 16' || CHR(10) ||
  '      Width = 110' || CHR(10) ||
  '      Field = RBpp_NotaFiscal.NOME_DEST' || CHR(10) ||
  '    end' || CHR(10) ||
  '    object CnpjDestinatario: TppDBText' || CHR(10) ||
  '      Left = 120' || CHR(10) ||
  '      Top = 16' || CHR(10) ||
  '      Width = 50' || CHR(10) ||
  '      Alignment = Right' || CHR(10) ||
  '      Field = RBpp_NotaFiscal.CNPJ_CPF_DEST' || CHR(10) ||
  '    end' || CHR(10) ||
  '    object Endereco: TppDBText' || CHR(10) ||
  '      Top = 22' || CHR(10) ||
  '      Width = 110' || CHR(10) ||
  '      Field = RBpp_NotaFiscal.ENDERECO_DEST' || CHR(10) ||
  '    end' || CHR(10) ||
  '    object Municipio: TppDBText' || CHR(10) ||
  '      Top = 28' || CHR(10) ||
  '      Width = 110' || CHR(10) ||
  '      Field = RBpp_NotaFiscal.MUNICIPIO_DEST' || CHR(10) ||
  '    end' || CHR(10) ||
  '    object Categoria: TppDBText' || CHR(10) ||
  '      Left = 120' || CHR(10) ||
  '      Top = 28' || CHR(10) ||
  '      Width = 50' || CHR(10) ||
  '      Alignment = Right' || CHR(10) ||
  '      FontSize = 8' || CHR(10) ||
  '      Field = RBpp_NotaFiscal.DESC_CATEGORIA' || CHR(10) ||
  '    end' || CHR(10) ||
  '    object LinhaCabecalho: TppLine' || CHR(10) ||
  '      Top = 36' || CHR(10) ||
  '      Width = 170' || CHR(10) ||
  '      Height = 1' || CHR(10) ||
  '    end' || CHR(10) ||
  '  end' || CHR(10) ||
  '  object Itens: TppSubReport' || CHR(10) ||
  '    DataPipeline = RBpp_ItemNota' || CHR(10) ||
  '    object TituloItens: TppTitleBand' || CHR(10) ||
  '      Height = 6' || CHR(10) ||
  '      object lblProduto: TppLabel' || CHR(10) ||
  '        Width = 20' || CHR(10) ||
  '        Caption = ''Código''' || CHR(10) ||
  '        FontBold = True' || CHR(10) ||
  '      end' || CHR(10) ||
  '      object lblDescricao: TppLabel' || CHR(10) ||
  '        Left = 22' || CHR(10) ||
  '        Width = 70' || CHR(10) ||
  '        Caption = ''Descrição''' || CHR(10) ||
  '        FontBold = True' || CHR(10) ||
  '      end' || CHR(10) ||
  '      object lblUnidade: TppLabel' || CHR(10) ||
  '        Left = 94' || CHR(10) ||
  '        Width = 10' || CHR(10) ||
  '        Caption = ''Un.''' || CHR(10) ||
  '        FontBold = True' || CHR(10) ||
  '      end' || CHR(10) ||
  '      object lblQuantidade: TppLabel' || CHR(10) ||
  '        Left = 106' || CHR(10) ||
  '        Width = 20' || CHR(10) ||
  '        Alignment = Right' || CHR(10) ||
  '        Caption = ''Quant.''' || CHR(10) ||
  '        FontBold = True' || CHR(10) ||
  '      end' || CHR(10) ||
  '      object lblTotalItem: TppLabel' || CHR(10) ||
  '        Left = 140' || CHR(10) ||
  '        Width = 30' || CHR(10) ||
  '        Alignment = Right' || CHR(10) ||
  '        Caption = ''Total''' || CHR(10) ||
  '        FontBold = True' || CHR(10) ||
  '      end' || CHR(10) ||
  '    end' || CHR(10) ||
  '    object Item: TppDetailBand' || CHR(10) ||
  '      Height = 5' || CHR(10) ||
  '      object Produto: TppDBText' || CHR(10) ||
  '        Width = 20' || CHR(10) ||
  '        Field = RBpp_ItemNota.CODIGO_PRODUTO' || CHR(10) ||
  '      end' || CHR(10) ||
  '      object Descricao: TppDBText' || CHR(10) ||
  '        Left = 22' || CHR(10) ||
  '        Width = 70' || CHR(10) ||
  '        Field = RBpp_ItemNota.DESCRICAO' || CHR(10) ||
  '      end' || CHR(10) ||
  '      object Unidade: TppDBText' || CHR(10) ||
  '        Left = 94' || CHR(10) ||
  '        Width = 10' || CHR(10) ||
  '        Field = RBpp_ItemNota.UNIDADE_MEDIDA' || CHR(10) ||
  '      end' || CHR(10) ||
  '      object Quantidade: TppDBText' || CHR(10) ||
  '        Left = 106' || CHR(10) ||
  '        Width = 20' || CHR(10) ||
  '        Alignment = Right' || CHR(10) ||
  '        Field = RBpp_ItemNota.QUANTIDADE' || CHR(10) ||
  '      end' || CHR(10) ||
  '      object TotalItem: TppDBText' || CHR(10) ||
  '        Left = 140' || CHR(10) ||
  '        Width = 30' || CHR(10) ||
  '        Alignment = Right' || CHR(10) ||
  '        Field = RBpp_ItemNota.TOTAL_ITEM' || CHR(10) ||
  '      end' || CHR(10) ||
  '    end' || CHR(10) ||
  '    object Totais: TppSummaryBand' || CHR(10) ||
  '      Height = 24' || CHR(10) ||
  '      object LinhaTotais: TppLine' || CHR(10) ||
  '        Top = 1' || CHR(10) ||
  '        Width = 170' || CHR(10) ||
  '        Height = 1' || CHR(10) ||
  '      end' || CHR(10) ||
  '      object lblTotalProdutos: TppLabel' || CHR(10) ||
  '        Left = 100' || CHR(10) ||
  '        Top = 3' || CHR(10) ||
  '        Width = 38' || CHR(10) ||
  '        Caption = ''Total dos produtos''' || CHR(10) ||
  '      end' || CHR(10) ||
  '      object TotalProdutos: TppDBText' || CHR(10) ||
  '        Left = 140' || CHR(10) ||
  '        Top = 3' || CHR(10) ||
  '        Width = 30' || CHR(10) ||
  '        Alignment = Right' || CHR(10) ||
  '        Field = RBpp_NotaFiscal.TOTAL_PRODUTOS' || CHR(10) ||
  '      end' || CHR(10) ||
  '      object lblTotalNota: TppLabel' || CHR(10) ||
  '        Left = 100' || CHR(10) ||
  '        Top = 9' || CHR(10) ||
  '        Width = 38' || CHR(10) ||
  '        Caption = ''Total da nota''' || CHR(10) ||
  '        FontBold = True' || CHR(10) ||
  '      end' || CHR(10) ||
  '      object TotalNota: TppDBText' || CHR(10) ||
  '        Left = 140' || CHR(10) ||
  '        Top = 9' || CHR(10) ||
  '        Width = 30' || CHR(10) ||
  '        Alignment = Right' || CHR(10) ||
  '        FontBold = True' || CHR(10) ||
  '        Field = RBpp_NotaFiscal.VALOR_TOTAL_NOTA' || CHR(10) ||
  '      end' || CHR(10) ||
  '      object Rodape: TppDBText' || CHR(10) ||
  '        Top = 17' || CHR(10) ||
  '        Width = 170' || CHR(10) ||
  '        FontSize = 8' || CHR(10) ||
  '        Field = RBpp_NotaFiscal.RODAPE' || CHR(10) ||
  '      end' || CHR(10) ||
  '    end' || CHR(10) ||
  '  end' || CHR(10) ||
  'end' || CHR(10));
INSERT INTO ORVEX_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, ID_LAYOUT_NOTA_FISCAL)
VALUES (8100, 'Venda balcão formulário', 1, 8100);
INSERT INTO ORVEX_VEN.CATEGORIA_PEDIDO_EMPRESA (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_EMPRESA) VALUES (8100, 2);
INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, TIPO_DOCUMENTO, ORIGEM, MODELO, ESPECIE,
  SERIE, NUMERO_DOCUMENTO, NATUREZA_OPERACAO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, ID_ENTIDADE_DEST, CNPJ_CPF_DEST,
  TOTAL_PRODUTOS, VALOR_TOTAL, DATA_CRIACAO, USUARIO_CRIACAO)
VALUES (8101, 2, 'D', 1, 1, 'F', '01', 'NF', '1', 4521, '5102 Venda de mercadoria adquirida', TO_DATE('2026-12-28', 'YYYY-MM-DD'),
  TO_DATE('2026-12-28', 'YYYY-MM-DD'), 7113, '98765432000110', 1840, 1840, TO_DATE('2026-12-28', 'YYYY-MM-DD'), 'FATURISTA');
INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, TIPO_DOCUMENTO, ORIGEM, MODELO, ESPECIE,
  SERIE, NUMERO_DOCUMENTO, NATUREZA_OPERACAO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, ID_ENTIDADE_DEST, CNPJ_CPF_DEST,
  TOTAL_PRODUTOS, VALOR_TOTAL, DATA_CRIACAO, USUARIO_CRIACAO)
VALUES (8102, 2, 'D', 1, 1, 'F', '01', 'NF', '1', 4522, '5102 Venda de mercadoria adquirida', TO_DATE('2026-12-28', 'YYYY-MM-DD'),
  TO_DATE('2026-12-28', 'YYYY-MM-DD'), 7113, '98765432000110', 620, 620, TO_DATE('2026-12-28', 'YYYY-MM-DD'), 'FATURISTA');
INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL, NOTA_SAIDA, ESPECIE, SERIE,
  SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO, VALOR_TOTAL)
VALUES (8101, 2, 8101, 4521, 'NF', '1', 8100, 7103, TO_DATE('2026-12-28', 'YYYY-MM-DD'), 1840);
INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL, NOTA_SAIDA, ESPECIE, SERIE,
  SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO, VALOR_TOTAL)
VALUES (8102, 2, 8102, 4522, 'NF', '1', 8100, 7103, TO_DATE('2026-12-28', 'YYYY-MM-DD'), 620);
INSERT INTO ORVEX_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, CODIGO_PRODUTO, DESCRICAO, UNIDADE_MEDIDA, QUANTIDADE,
  VALOR_UNITARIO, TOTAL_ITEM)
VALUES (8101, 8101, 1, '1020', 'Traseiro bovino resfriado', 'KG', 80, 18.5, 1480);
INSERT INTO ORVEX_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, CODIGO_PRODUTO, DESCRICAO, UNIDADE_MEDIDA, QUANTIDADE,
  VALOR_UNITARIO, TOTAL_ITEM)
VALUES (8102, 8101, 2, '1035', 'Acém bovino resfriado', 'KG', 30, 12, 360);
INSERT INTO ORVEX_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, CODIGO_PRODUTO, DESCRICAO, UNIDADE_MEDIDA, QUANTIDADE,
  VALOR_UNITARIO, TOTAL_ITEM)
VALUES (8103, 8102, 1, '1020', 'Traseiro bovino resfriado', 'KG', 40, 15.5, 620);
