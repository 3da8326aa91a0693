// Closing a settlement with its webhook post to the loopback service (target under 0.3 s), on
// a demo server with the cattlebill module's session.
#include <benchmark/benchmark.h>

#include "bench/common/AmbienteIntegracaoBench.h"
#include "fakes/WebhookFake.h"
#include "framework/Modulo.h"
#include "purchase/billing/EncerramentoAcerto.h"

namespace {

using Ambiente = AmbienteIntegracaoBench;

void BM_EncerraAcertoComWebhook(benchmark::State& state) {
    Ambiente a;
    EscopoModulo escopo;
    fakes::WebhookFake fake{"erp.webhooks", "Wh00k-Demo"};
    a.WebhookNoFake(fake);
    for (auto _ : state) {
        state.PauseTiming();
        a.host.session->Execute("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 0 WHERE ID_ACERTO = 2480");
        state.ResumeTiming();
        faturamento::EncerraAcerto(2480);
    }
    if (fake.Documents().size() != static_cast<size_t>(state.iterations())) state.SkipWithError("a post was lost");
}
BENCHMARK(BM_EncerraAcertoComWebhook)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
