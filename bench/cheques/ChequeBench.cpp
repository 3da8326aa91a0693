// Target: a print order of 500 cheques (list read, fronts composed and printed, movements and
// working list numbered) in under 1 s.
#include <benchmark/benchmark.h>

#include <string>

#include "bankfiles/returns/ImpressaoCheque.h"
#include "framework/Modulo.h"
#include "platform/os/Os.h"
#include "platform/print/TextPrinter.h"
#include "server/testing/FreshServer.h"

namespace {

void BM_OrdemDeCheques(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto host = server::testing::FreshServer();
    for (int i = 0; i < n; ++i)
        host.session->Execute(
            "INSERT INTO ORVEX_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
            "CODIGO_EMPRESA, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, NOMINAL, VALOR, DATA) VALUES (" +
            std::to_string(20000 + i) + ", 101, 1, 'CHE', '-', 'Fornecedor de gado " + std::to_string(i) + "', " +
            std::to_string(100 + i * 37.13) + ", TO_DATE('17/12/2026', 'DD/MM/YYYY'))");
    os::RecordingPrinterPortSink porta;
    os::ScopedPrinterPortSink escopoPorta(porta);
    IniciaModulo();
    ModuloDBSync(host.session.get());
    {
        EscopoModulo escopo;
        const TLeiauteCheque leiaute = LeiauteCheque(1);
        for (auto _ : state) {
            state.PauseTiming();
            host.session->Execute("UPDATE ORVEX_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '-' WHERE SEQUENCIAL_MOVIMENTO_BANCARIO >= 20000");
            porta.jobs.clear();
            state.ResumeTiming();
            MontaListaCheques();
            const auto cheques = ChequesDaLista(101, n);
            print::TextPrinter rd;
            if (!Imprime_Cheque(rd, leiaute, cheques, 1000, "Campo Grande")) state.SkipWithError("nothing printed");
            TiraDaLista(NumeraLista(cheques, 1000));
        }
    }
    ModuloLibExit();
    FinalizaModulo();
}

BENCHMARK(BM_OrdemDeCheques)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
