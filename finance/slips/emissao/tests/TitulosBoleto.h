#pragma once
// Open titles of the demo slip accounts, for the tests that build, store or send their slips;
// 3402 already has its own number. The shared demo data leaves them out, since other lists
// show every open title.
#include <functional>
#include <string>

inline void InsereTitulosBoleto(const std::function<void(const std::string&)>& sql) {
    sql(
        "INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
        "  CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, "
        "  VALOR_RECEBIDO, ABATIMENTO, MULTA, MORA_DIARIA, ORIGEM, MANUAL, CODIGO_INDICE, ID_ESPECIE_COBRANCA, CODIGO_BANCO, "
        "  SEQUENCIAL_CONTA_CORRENTE, NUMERO_TITULO_BANCO, DATA_CRIACAO, USUARIO_CRIACAO) "
        "SELECT K, N, E, E, 3301, 1, 3301, TRUNC(SYSDATE) - 2, TRUNC(SYSDATE) + D, TRUNC(SYSDATE) + D, V, 0, 0, 2, 0.5, 'F', 0, 1, "
        "  3301, B, C, NN, TRUNC(SYSDATE) - 2, 'FATURISTA' "
        "FROM ( "
        "  SELECT 3401 K, '3401-1' N, 1 E, 20 D, 1234.50 V, 341 B, 3401 C, '.' NN FROM DUAL "
        "  UNION ALL SELECT 3402, '3402-1', 1, 30, 800, 341, 3401, '00000777' FROM DUAL "
        "  UNION ALL SELECT 3403, '3403-1', 2, 25, 2500, 237, 3402, CAST(NULL AS VARCHAR2(30)) FROM DUAL "
        "  UNION ALL SELECT 3404, '3404-1', 1, 15, 990, 341, 3403, '.' FROM DUAL "
        "  UNION ALL SELECT 3405, '3405-1', 2, 35, 1500, 237, 3404, '.' FROM DUAL "
        ")");
}
