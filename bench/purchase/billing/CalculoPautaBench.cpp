// Target: the billing calculation of an order of 50 lots (10 price rows each) over the state
// list price, list-price values and calculated values with the romaneio difference, under 1 s.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/AmbienteBench.h"
#include "framework/Modulo.h"
#include "purchase/billing/CalculoFaturamentoEntrada.h"

namespace {

// Order 2401 gets n more lots of 10 price rows of 10 heads and 3000 kg at 300.00.
void Lotes(db::engine::Session& s, int n) {
    for (int l = 0; l < n; ++l) {
        const std::string lote = std::to_string(930000 + l);
        s.Execute("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, SITUACAO_LOTE, INTEGRAL) "
                  "VALUES (" + lote + ", 2401, 'C', 1)");
        for (int p = 0; p < 10; ++p)
            s.Execute("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO, "
                      "ID_ESPECIE_GADO_NOTA, TIPO_PESO, QUANTIDADE, QUANTIDADE_ACERTO, PESO_LIQUIDO, VALOR_UNITARIO) "
                      "VALUES (" + lote + std::to_string(p) + ", " + lote + ", 1, 1, 'V', 10, 10, 3000, 300)");
    }
    s.Execute("COMMIT");
}

void BM_CalculoPauta(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    AmbienteBench<Lotes> ambiente(n);
    EscopoModulo escopo;
    faturamento::ConsultaPauta c;
    c.porLote = false, c.ordem = 2401, c.uf = "MS", c.situacao = 1;
    faturamento::RegraFunrural r;
    r.aliquota = 1.5;
    double np = 0;
    for (auto _ : state) {
        const auto linhas = faturamento::AgrupaPrecos(faturamento::LeGruposPreco(c));
        r.romaneio = faturamento::ValorRomaneio(false, 2401, 0);
        const auto pauta = faturamento::CalculaValoresPauta(linhas.linhas, r);
        np = faturamento::CalculaValoresCalculados(linhas.linhas, r, 50, pauta.diferenca, linhas.totalCabecas).np;
        // the demo lot's 10 heads and the n lots of 100 heads each
        if (linhas.linhas.size() != 1 || linhas.linhas[0].quantidade != 10 + n * 100.0)
            state.SkipWithError("the lots were not all read");
    }
    benchmark::DoNotOptimize(np);
}
BENCHMARK(BM_CalculoPauta)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
