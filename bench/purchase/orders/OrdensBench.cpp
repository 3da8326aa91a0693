// Target: the billing opening of one received order (hidden list loaded with that order,
// detail window shown in billing mode and closed) with 10,000 orders in the table takes
// under 0.5 s.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "bench/common/AmbienteBench.h"
#include "framework/Modulo.h"
#include "platform/ui/BatchInteraction.h"
#include "purchase/orders/FaturamentoOrdem.h"
#include "purchase/orders/OrdemCompra.h"
#include "server/testing/FreshServer.h"

namespace {

// n received orders of company 1 copied from the demo's order 1003, each with one item.
void Cresce(db::engine::Session& s, int n) {
    for (int i = 0; i < n; ++i) {
        const std::string id = std::to_string(100000 + i);
        s.Execute("INSERT INTO ORVEX_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, TIPO_REGISTRO, DATA_COMPRA, USUARIO, "
                  "SITUACAO, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, ID_PROPRIEDADE_RURAL, ID_ENTIDADE_ACESSOR, "
                  "ID_ENTIDADE_PROPRIETARIO, DATA_EMBARQUE, DATA_ABATE, PESAR_BALANCA, PESO_MORTO, FUNRURAL_LIVRE, "
                  "DATA_EMISSAO, CODIGO_INDICE, TIPO_ABATE, RASTREADO, ID_DESTINO_ABATE, CABECA) "
                  "SELECT " + id + ", TIPO_REGISTRO, DATA_COMPRA - " + std::to_string(i % 300) + ", USUARIO, SITUACAO, "
                  "CODIGO_EMPRESA, ID_LINHA_PRODUCAO, ID_PROPRIEDADE_RURAL, ID_ENTIDADE_ACESSOR, ID_ENTIDADE_PROPRIETARIO, "
                  "DATA_EMBARQUE, DATA_ABATE - " + std::to_string(i % 300) + ", PESAR_BALANCA, PESO_MORTO, FUNRURAL_LIVRE, "
                  "DATA_EMISSAO, CODIGO_INDICE, TIPO_ABATE, RASTREADO, ID_DESTINO_ABATE, CABECA "
                  "FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1003");
        s.Execute("INSERT INTO ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO (ID_ITEM_ORDEM_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, "
                  "ID_ESPECIE_GADO, QUANTIDADE, PESO_MEDIO, VALOR_ARROBA, VALOR_PAUTA, FORMA_PAGAMENTO, ID_RACA, SITUACAO) "
                  "VALUES (" + id + ", " + id + ", 1, 18, 20, 300, 3200, 'VI', 2201, 'O')");
    }
    s.Execute("COMMIT");
}

using Ambiente = AmbienteBench<Cresce>;

void BM_AbreOrdemFaturamento(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Ambiente ambiente(n);
    EscopoModulo escopo;
    const double ordem = 100000 + n / 2;
    for (auto _ : state) AbreOrdemFaturamento(ordem, true);
    if (ambiente.descarte.str().find("F_OrdemCompraDetalhe") == std::string::npos)
        state.SkipWithError("the detail window was not shown");
    if (F_OrdemCompra) state.SkipWithError("the hidden list was not released");
}

BENCHMARK(BM_AbreOrdemFaturamento)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
