-- Sanitary certificates and transit guides: company 1 prints its
-- certificates in series A, frozen at -18 degrees, four copies, with the plant's inspection
-- number typed; cancelled manual invoices settle their titles as "Cancelamento" and ask the
-- bank to write them off.
UPDATE ORVEX_VEN.PARAMETROS SET SERIE_CERTIFICADO = 'A', GRAUS_CERTIFICADO = -18, VIAS_CERTIFICADO = 4,
  INFORMAR_NUMERO_SIF = 1, IMPRIME_DADOS_CERTIFICADO = 0, CODIGO_BAIXA_CANCELAMENTO_NOTA = 3306,
  CODIGO_INSTRUCAO_CANCELAMENTO = 3308
  WHERE CODIGO_EMPRESA = 1;
UPDATE ORVEX_FIS.EMPRESA SET SIF = '1763' WHERE CODIGO_EMPRESA = 1;

-- Products as the inspection knows them: boxed cuts are edible, the tallow is not.
INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, DESCRICAO_CERTIFICADO, ESPECIE_VOLUME,
  COMESTIVEL) VALUES (7291, '72910', 'Picanha bovina congelada', 'CARNE BOVINA CONGELADA - PICANHA', 'CAIXAS', 1);
INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, DESCRICAO_CERTIFICADO, ESPECIE_VOLUME,
  COMESTIVEL) VALUES (7292, '72920', 'Contrafilé bovino congelado', 'CARNE BOVINA CONGELADA - CONTRAFILE', 'CAIXAS', 1);
