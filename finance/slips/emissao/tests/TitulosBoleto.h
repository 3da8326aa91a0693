#pragma once
// The demo has one open title per slip account (3401, 3403, 3404, 3405, none numbered yet); the
// tests that build, store or send slips add 3402, on Itaú's account 3401 with its own number.
#include <functional>
#include <string>

inline void InsereTitulosBoleto(const std::function<void(const std::string&)>& sql) {
    sql(
        "INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
        "  CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, "
        "  VALOR_RECEBIDO, ABATIMENTO, MULTA, MORA_DIARIA, ORIGEM, MANUAL, CODIGO_INDICE, ID_ESPECIE_COBRANCA, CODIGO_BANCO, "
        "  SEQUENCIAL_CONTA_CORRENTE, NUMERO_TITULO_BANCO, DATA_CRIACAO, USUARIO_CRIACAO) "
        "VALUES (3402, '3402-1', 1, 1, 3301, 1, 3301, TRUNC(SYSDATE) - 2, TRUNC(SYSDATE) + 30, TRUNC(SYSDATE) + 30, 800, 0, 0, 2, "
        "  0.5, 'F', 0, 1, 3301, 341, 3401, '00000777', TRUNC(SYSDATE) - 2, 'FATURISTA')");
}
