-- The default slip barcode type of banks 1, 33, 237 and 341, each with the standard slip
-- fields: the barcode (TIPO 0) and the typeable line (TIPO 1) carry the same pieces at their
-- own positions; the line splits the free field in three.
INSERT INTO ORVEX_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)
SELECT 2900 + K, B, D, 1 FROM (
  SELECT 1 K, 1 B, 'Boleto padrão Banco do Brasil' D FROM DUAL
  UNION ALL SELECT 2, 33, 'Boleto padrão Santander' FROM DUAL
  UNION ALL SELECT 3, 237, 'Boleto padrão Bradesco' FROM DUAL
  UNION ALL SELECT 4, 341, 'Boleto padrão Itaú' FROM DUAL);
-- A second, non-default type of bank 341.
INSERT INTO ORVEX_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)
  VALUES (2905, 341, 'Itaú sem campos', 0);

INSERT INTO ORVEX_FIN.CONFIG_BOLETO (ID_CONFIG_BOLETO, ID_TIPO_CODBAR, TIPO, ORDEM, NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO)
SELECT 2900 + (T.K - 1) * 14 + C.N, 2900 + T.K, C.TIPO, C.ORDEM, C.CAMPO, C.DESCRICAO, C.POSICAO, C.TAMANHO
  FROM (SELECT 1 K FROM DUAL UNION ALL SELECT 2 FROM DUAL UNION ALL SELECT 3 FROM DUAL UNION ALL SELECT 4 FROM DUAL) T,
       (SELECT 1 N, 0 TIPO, 1 ORDEM, 'CODIGO_BANCO' CAMPO, 'Banco' DESCRICAO, 1 POSICAO, 3 TAMANHO FROM DUAL
        UNION ALL SELECT 2, 0, 2, 'MOEDA', 'Moeda', 4, 1 FROM DUAL
        UNION ALL SELECT 3, 0, 3, 'DIGITO_CODIGO_BARRA', 'Dígito Verificador', 5, 1 FROM DUAL
        UNION ALL SELECT 4, 0, 4, 'FATOR_VENCIMENTO', 'Fator de Vencimento', 6, 4 FROM DUAL
        UNION ALL SELECT 5, 0, 5, 'VALOR_DOCUMENTO', 'Valor do Documento', 10, 10 FROM DUAL
        UNION ALL SELECT 6, 0, 6, 'CAMPO_LIVRE', 'Campo Livre', 20, 25 FROM DUAL
        UNION ALL SELECT 7, 1, 1, 'CODIGO_BANCO', 'Banco', 1, 3 FROM DUAL
        UNION ALL SELECT 8, 1, 2, 'MOEDA', 'Moeda', 4, 1 FROM DUAL
        UNION ALL SELECT 9, 1, 3, 'CAMPO_LIVRE', 'Campo Livre (1)', 5, 5 FROM DUAL
        UNION ALL SELECT 10, 1, 4, 'CAMPO_LIVRE', 'Campo Livre (2)', 11, 10 FROM DUAL
        UNION ALL SELECT 11, 1, 5, 'CAMPO_LIVRE', 'Campo Livre (3)', 22, 10 FROM DUAL
        UNION ALL SELECT 12, 1, 6, 'DIGITO_CODIGO_BARRA', 'Dígito Verificador', 33, 1 FROM DUAL
        UNION ALL SELECT 13, 1, 7, 'FATOR_VENCIMENTO', 'Fator de Vencimento', 34, 4 FROM DUAL
        UNION ALL SELECT 14, 1, 8, 'VALOR_DOCUMENTO', 'Valor do Documento', 38, 10 FROM DUAL) C;

-- Banks whose electronic payments the modality's Banrisul and Sofisa tabs prepare, unless
-- another area's rows brought them already.
INSERT INTO ORVEX_FIN.BANCO (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO, LEIAUTE_PAGFOR)
SELECT B, N, R, 'CNAB 240' FROM (
  SELECT 41 B, 'BANCO DO ESTADO DO RIO GRANDE DO SUL S.A.' N, 'ex_gera_pagamento_eletronico_banrisul' R FROM DUAL
  UNION ALL SELECT 637, 'BANCO SOFISA S.A.', 'ex_gera_pagamento_eletronico_sofisa' FROM DUAL) X
 WHERE NOT EXISTS (SELECT 1 FROM ORVEX_FIN.BANCO B2 WHERE B2.CODIGO_BANCO = X.B);
