// Laying out the payment documents of a settlement with 12 payment lines: receipts, promissory
// notes and rural notes (target under 1 s each).
#include <benchmark/benchmark.h>

#include <vector>

#include "purchase/billing/DocumentosFinanceiros.h"

namespace {

std::vector<faturamento::LinhaDocumento> Linhas() {
    std::vector<faturamento::LinhaDocumento> r(12);
    for (size_t i = 0; i < r.size(); ++i) {
        r[i].valor = 1000 + static_cast<double>(i);
        r[i].valorLiquido = 12066;
        r[i].notaEntrada = "881";
        r[i].vencimento = core::DateTime::FromDate(2024, 4, 1 + static_cast<int>(i));
        r[i].emissaoNotaEntrada = core::DateTime::FromDate(2024, 3, 5);
        r[i].nome = "João Batista Ferreira";
    }
    return r;
}

void BM_Recibos12(benchmark::State& state) {
    const auto linhas = Linhas();
    faturamento::OpcoesDocumento o;
    o.quantidade = 12;
    for (auto _ : state) benchmark::DoNotOptimize(faturamento::Recibos(linhas, {}, o));
}
BENCHMARK(BM_Recibos12)->Unit(benchmark::kMillisecond);

void BM_NotasPromissorias12(benchmark::State& state) {
    const auto linhas = Linhas();
    for (auto _ : state) benchmark::DoNotOptimize(faturamento::NotasPromissorias(linhas, {}, {}));
}
BENCHMARK(BM_NotasPromissorias12)->Unit(benchmark::kMillisecond);

void BM_NotasPromissoriasRurais12(benchmark::State& state) {
    const auto linhas = Linhas();
    for (auto _ : state) benchmark::DoNotOptimize(faturamento::NotasPromissoriasRurais(linhas, {}, {}));
}
BENCHMARK(BM_NotasPromissoriasRurais12)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
