// Document model 1 merged into 100 documents, one per romaneio of its list, each shown and so
// rendered to PDF by the word processor (target: under 5 s).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/common/AmbienteBench.h"
#include "fiscal/edoc/ImprimeDocumento.h"
#include "fiscal/edoc/MesclaModelo.h"
#include "framework/Modulo.h"
#include "platform/os/Os.h"
#include "platform/print/DocumentWriter.h"
#include "platform/ui/Application.h"

namespace modelo_documento_bench {

constexpr int kPrimeiro = 90000;

// Copies of the demo's loading list 7001, each its own romaneio.
void CresceRomaneios(db::engine::Session& s, int romaneios) {
    for (int n = 0; n < romaneios; ++n)
        s.Execute("INSERT INTO ORVEX_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA, PLACA_VEICULO,"
                  " UF_PLACA, SEQUENCIAL_TRANSPORTADORA) SELECT " + std::to_string(kPrimeiro + n) +
                  ", CODIGO_EMPRESA, DATA, DATA_SAIDA, PLACA_VEICULO, UF_PLACA, SEQUENCIAL_TRANSPORTADORA"
                  " FROM ORVEX_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 7001");
}

void BM_Modelo1Em100Documentos(benchmark::State& state) {
    AmbienteBench<CresceRomaneios> a(100);
    EscopoModulo escopo;
    os::RecordingShellSink shell;
    os::ScopedShellSink comShell(shell);
    print::InstallDocumentWriter({true, false});
    std::string lista;
    for (int n = 0; n < 100; ++n) lista += (n ? "\r\n" : "") + std::to_string(kPrimeiro + n);
    for (auto _ : state) {
        shell.requests.clear();
        auto* janela = ui::Create<TF_ImprimeDocumento>(&ModuleApplication());
        janela->VisualizaDocumentoSemTela(1, {{"SEQUENCIAL_ROMANEIO", lista}}, janela->B_Visualiza);
        const size_t documentos = janela->Mescla().DocWord.size();
        janela->Mescla().FechaAutomacao();
        janela->Free();
        // each document's text and its PDF
        if (documentos != 100 || shell.requests.size() < 200) state.SkipWithError("not every document was shown");
    }
    print::InstallDocumentWriter({false, false});
}
BENCHMARK(BM_Modelo1Em100Documentos)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace modelo_documento_bench
