-- The compressor sold on invoice 1509 was written off by it; before, it stood in the engine
-- room of cold room 3 under the maintenance supervisor: a cancellation puts it back there.
UPDATE ORVEX_FIS.BEM SET ID_TIPO_BAIXA_BEM = 7201, OBSERVACAO_BAIXA = 'Vendido na nota 1509', SITUACAO = 'B',
  CODIGO_OBJETO_CUSTO = NULL, ID_LOCAL = NULL, RESPONSAVEL = NULL, OBSERVACAO_LOCAL = NULL
  WHERE ID_BEM = 7201;
UPDATE ORVEX_MAT.ITEM_NOTA_SERVICO SET OBJETO_CUSTO_BEM_ANTERIOR = 200, ID_LOCAL_BEM_ANTERIOR = 7201,
  RESPONSAVEL_BEM_ANTERIOR = 'Carlos Menezes', SITUACAO_ANTERIOR = 'A',
  OBSERVACAO_LOCAL_BEM_ANTERIOR = 'Câmara 3, lado norte'
  WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 7209;
