// Targets: 500 expedited boxes moved from one order to another in under 1 s within this
// database, and under 2 s to an order of the central database (link MASTER); each run moves them
// back untimed.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/Modulo.h"
#include "invoices/outgoing/TransferenciaCaixas.h"
#include "platform/ui/BatchInteraction.h"
#include "server/testing/FreshServer.h"

namespace transferencia_caixas_bench {

using notas_saida::BaseCaixas;
using notas_saida::CaixaTransferida;
using notas_saida::LadoTransferencia;

constexpr int kPrimeira = 800000;

// The demo's boxes of order 7650, and n more picanha boxes on its item 7650.
struct AmbienteCaixas {
    std::ostringstream descarte;
    ui::BatchInteraction batch{descarte};
    ui::InteractionScope interacao{&batch};
    server::testing::TestServer host = server::testing::FreshServerWithCentral();
    explicit AmbienteCaixas(int n) {
        for (int i = 0; i < n; ++i)
            host.session->Execute("INSERT INTO ORVEX_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
                                  " NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, LIBERADO) VALUES (" +
                                  std::to_string(kPrimeira + i) + ", 7650, " + std::to_string(kPrimeira + i) +
                                  ", 7650, 18.5, 1, 1)");
        IniciaModulo();
        ModuloDBSync(host.session.get());
    }
    ~AmbienteCaixas() {
        ModuloLibExit();
        FinalizaModulo();
    }
    // The boxes of the order's picanha item as its list reads them.
    std::vector<CaixaTransferida> Caixas(int pedido, const std::string& em) {
        auto rs = host.session->Execute("SELECT L.ID_ITEM_PEDIDO_LOTE, L.SEQUENCIAL_ITEM_PEDIDO, L.NUMERO_CAIXA"
                                        " FROM ORVEX_VEN.ITEM_PEDIDO_LOTE" + em + " L, ORVEX_VEN.ITEM_PEDIDO" + em +
                                        " I WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"
                                        " AND I.SEQUENCIAL_PEDIDO = " + std::to_string(pedido) +
                                        " AND L.NUMERO_CAIXA >= " + std::to_string(kPrimeira));
        std::vector<CaixaTransferida> caixas;
        for (const auto& r : rs.rows)
            caixas.push_back({r[0].AsFloat(), r[1].AsFloat(), r[2].AsFloat(), 7650, "00007650 - PICANHA BOVINA CX"});
        return caixas;
    }
};

void Transfere(benchmark::State& state, BaseCaixas base, int destino) {
    AmbienteCaixas a(static_cast<int>(state.range(0)));
    EscopoModulo escopo;
    const std::string em = base == BaseCaixas::Remota ? "@MASTER" : "";
    const LadoTransferencia origem{7650, BaseCaixas::Local, 0}, para{static_cast<double>(destino), base, 0};
    for (auto _ : state) {
        state.PauseTiming();
        auto caixas = a.Caixas(7650, "");
        state.ResumeTiming();
        auto r = notas_saida::TransfereCaixasEntrePedidos(caixas, origem, para, true);
        benchmark::DoNotOptimize(r.movidas.size());
        state.PauseTiming();
        notas_saida::TransfereCaixasEntrePedidos(a.Caixas(destino, em), para, origem, true);
        state.ResumeTiming();
    }
}

void BM_TransfereCaixasLocal(benchmark::State& state) { Transfere(state, BaseCaixas::Local, 7651); }
void BM_TransfereCaixasParaCentral(benchmark::State& state) { Transfere(state, BaseCaixas::Remota, 7652); }
BENCHMARK(BM_TransfereCaixasLocal)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TransfereCaixasParaCentral)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace transferencia_caixas_bench
