-- The sales parameters of both companies as the return orders are typed: clients and agents by
-- sales region, categories of the agent or the client (the parameters' rows come with the
-- receivables' data).
UPDATE ORVEX_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'R', FILTRO_CATEGORIA_PEDIDO = 2 WHERE CODIGO_EMPRESA IN (1, 2);
-- The clerk's region, where the demo agent sells.
INSERT INTO ORVEX_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO)
  SELECT 7634, 'FATURISTA' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ORVEX_FIN.REGIAO_USUARIO
  WHERE SEQUENCIAL_REGIAO_VENDA = 7634 AND USUARIO = 'FATURISTA');
