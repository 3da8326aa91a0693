// Target: a slip run of 200 titles (own numbers, PDFs, stored slips, e-mails and the merged
// file) takes under 10 s.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/common/AmbienteBench.h"
#include "finance/slips/emissao/eDocImpressaoBoleto.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/os/Os.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"

namespace {

namespace fs = std::filesystem;

// n open titles of company 1 on Itaú's collection account 3401, outside homologation.
void Cresce(db::engine::Session& s, int n) {
    s.Execute("DELETE FROM ORVEX_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 3401");
    s.Execute("UPDATE ORVEX_FIN.CONTA_CORRENTE SET NOSSO_NUMERO_FIM = 999999 WHERE SEQUENCIAL_CONTA_CORRENTE = 3401");
    for (int i = 0; i < n; ++i) {
        const std::string t = std::to_string(100000 + i);
        s.Execute("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, "
                  "CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, DATA_EMISSAO, "
                  "DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, VALOR_RECEBIDO, ABATIMENTO, MULTA, MORA_DIARIA, "
                  "ORIGEM, MANUAL, CODIGO_INDICE, ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, "
                  "NUMERO_TITULO_BANCO, DATA_CRIACAO, USUARIO_CRIACAO) VALUES (" + t + ", '" + t + "-1', 1, 1, 3301, 1, "
                  "3301, TRUNC(SYSDATE) - 2, TRUNC(SYSDATE) + 20, TRUNC(SYSDATE) + 20, " + std::to_string(500 + i) +
                  ".50, 0, 0, 2, 0.5, 'F', 0, 1, 3301, 341, 3401, '.', TRUNC(SYSDATE) - 2, 'FATURISTA')");
    }
}

using Ambiente = AmbienteBench<Cresce>;

void BM_GeraBoletos(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Ambiente ambiente(n);
    const fs::path pasta = fs::temp_directory_path() / ("bench-boletos-" + server::testing::UniqueMemoryName());
    fs::create_directories(pasta);
    setenv("TMPDIR", pasta.c_str(), 1);
    os::RecordingShellSink shell;
    os::ScopedShellSink escopo(shell);
    {
        EscopoModulo modulo;
        LimpaClausulaIn(10);
        for (int i = 0; i < n; ++i) InsereClausulaIn(10, core::Variant(100000.0 + i));
        for (auto _ : state) {
            ui::Owned<TF_eDocImpressaoBoleto> janela(ui::Create<TF_eDocImpressaoBoleto>(&ModuleApplication()));
            if (!janela->GerarBoleto("M", "N", 0, core::Clock::Today(), "Lote", true, true, false))
                state.SkipWithError("the run failed");
        }
    }
    unsetenv("TMPDIR");
    fs::remove_all(pasta);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_GeraBoletos)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
