-- Company 2 prints its notes on pre-printed forms: category 8100 "Venda balcão formulário"
-- names layout 8100 "NF FORMULARIO" (number, customer, items and totals on an 18 cm square
-- sheet). Notes 8101 (two items) and 8102 (one item) to Mercado Bom Preço are in typing; the
-- manager's "Imprime" prints them through the layout and marks them "A".
INSERT INTO ORVEX_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT) VALUES (8100, 'NF FORMULARIO',
'object NF_FORMULARIO: TppReport
  Title = ''Nota fiscal em formulário''
  PaperSize = Custom
  PaperWidth = 180
  PaperHeight = 180
  MarginLeft = 5
  MarginTop = 5
  MarginRight = 5
  MarginBottom = 5
  DataPipeline = RBpp_NotaFiscal
  object Cabecalho: TppDetailBand
    Height = 42
    object lblSaida: TppLabel
      Left = 100
      Width = 12
      Caption = ''Saída''
      FontSize = 8
    end
    object Saida: TppDBText
      Left = 113
      Width = 4
      Field = RBpp_NotaFiscal.SAIDA
    end
    object lblEntrada: TppLabel
      Left = 120
      Width = 14
      Caption = ''Entrada''
      FontSize = 8
    end
    object Entrada: TppDBText
      Left = 135
      Width = 4
      Field = RBpp_NotaFiscal.ENTRADA
    end
    object lblNumero: TppLabel
      Left = 142
      Width = 8
      Caption = ''Nº''
      FontBold = True
    end
    object Numero: TppDBText
      Left = 150
      Width = 20
      Alignment = Right
      FontBold = True
      Field = RBpp_NotaFiscal.NUMERO_DOCUMENTO
    end
    object Natureza: TppDBText
      Top = 8
      Width = 90
      Field = RBpp_NotaFiscal.NATUREZA_OPERACAO
    end
    object Emissao: TppDBText
      Left = 130
      Top = 8
      Width = 40
      Alignment = Right
      Field = RBpp_NotaFiscal.DATA_EMISSAO
    end
    object Destinatario: TppDBText
      Top = 16
      Width = 110
      Field = RBpp_NotaFiscal.NOME_DEST
    end
    object CnpjDestinatario: TppDBText
      Left = 120
      Top = 16
      Width = 50
      Alignment = Right
      Field = RBpp_NotaFiscal.CNPJ_CPF_DEST
    end
    object Endereco: TppDBText
      Top = 22
      Width = 110
      Field = RBpp_NotaFiscal.ENDERECO_DEST
    end
    object Municipio: TppDBText
      Top = 28
      Width = 110
      Field = RBpp_NotaFiscal.MUNICIPIO_DEST
    end
    object Categoria: TppDBText
      Left = 120
      Top = 28
      Width = 50
      Alignment = Right
      FontSize = 8
      Field = RBpp_NotaFiscal.DESC_CATEGORIA
    end
    object LinhaCabecalho: TppLine
      Top = 36
      Width = 170
      Height = 1
    end
  end
  object Itens: TppSubReport
    DataPipeline = RBpp_ItemNota
    object TituloItens: TppTitleBand
      Height = 6
      object lblProduto: TppLabel
        Width = 20
        Caption = ''Código''
        FontBold = True
      end
      object lblDescricao: TppLabel
        Left = 22
        Width = 70
        Caption = ''Descrição''
        FontBold = True
      end
      object lblUnidade: TppLabel
        Left = 94
        Width = 10
        Caption = ''Un.''
        FontBold = True
      end
      object lblQuantidade: TppLabel
        Left = 106
        Width = 20
        Alignment = Right
        Caption = ''Quant.''
        FontBold = True
      end
      object lblTotalItem: TppLabel
        Left = 140
        Width = 30
        Alignment = Right
        Caption = ''Total''
        FontBold = True
      end
    end
    object Item: TppDetailBand
      Height = 5
      object Produto: TppDBText
        Width = 20
        Field = RBpp_ItemNota.CODIGO_PRODUTO
      end
      object Descricao: TppDBText
        Left = 22
        Width = 70
        Field = RBpp_ItemNota.DESCRICAO
      end
      object Unidade: TppDBText
        Left = 94
        Width = 10
        Field = RBpp_ItemNota.UNIDADE_MEDIDA
      end
      object Quantidade: TppDBText
        Left = 106
        Width = 20
        Alignment = Right
        Field = RBpp_ItemNota.QUANTIDADE
      end
      object TotalItem: TppDBText
        Left = 140
        Width = 30
        Alignment = Right
        Field = RBpp_ItemNota.TOTAL_ITEM
      end
    end
    object Totais: TppSummaryBand
      Height = 24
      object LinhaTotais: TppLine
        Top = 1
        Width = 170
        Height = 1
      end
      object lblTotalProdutos: TppLabel
        Left = 100
        Top = 3
        Width = 38
        Caption = ''Total dos produtos''
      end
      object TotalProdutos: TppDBText
        Left = 140
        Top = 3
        Width = 30
        Alignment = Right
        Field = RBpp_NotaFiscal.TOTAL_PRODUTOS
      end
      object lblTotalNota: TppLabel
        Left = 100
        Top = 9
        Width = 38
        Caption = ''Total da nota''
        FontBold = True
      end
      object TotalNota: TppDBText
        Left = 140
        Top = 9
        Width = 30
        Alignment = Right
        FontBold = True
        Field = RBpp_NotaFiscal.VALOR_TOTAL_NOTA
      end
      object Rodape: TppDBText
        Top = 17
        Width = 170
        FontSize = 8
        Field = RBpp_NotaFiscal.RODAPE
      end
    end
  end
end
');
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
