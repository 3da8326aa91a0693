// Target: generating the weighings of 1,000 heads of one lot (rows, classes and the qualities of
// the lightest) takes under 1 s.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/AmbienteBench.h"
#include "purchase/billing/BancoAcerto.h"
#include "slaughter/GeracaoPesagem.h"

namespace {

// A lot of demo order 1002 expecting n heads, no weighings.
void LoteVazio(db::engine::Session& s, int n) {
    s.Execute("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, QUANTIDADE_PREVISTA) VALUES (3799, 1002, " +
              std::to_string(n) + ")");
    s.Execute("COMMIT");
}

void BM_GeraPesagens(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    AmbienteBench<LoteVazio> ambiente(n);
    EscopoModulo escopo;
    for (auto _ : state) {
        abate::GeraPesagensLote(3799, {n, 1, 120}, abate::ModoPesagem::Acrescenta);
        state.PauseTiming();
        if (faturamento::Numero("SELECT COUNT(*) FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 3799") != n)
            state.SkipWithError("not every head was weighed");
        faturamento::Executa("DELETE FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 3799");
        state.ResumeTiming();
    }
}

BENCHMARK(BM_GeraPesagens)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
