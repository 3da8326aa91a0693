// Targets: a slip run of 200 titles (own numbers, PDFs, stored slips, e-mails and the merged
// file) takes under 10 s; registering 100 slips with the registration service's fake, under 2 s.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/common/AmbienteBench.h"
#include "fakes/PlugBoletoFake.h"
#include "finance/slips/emissao/PlugBoleto.h"
#include "finance/slips/emissao/eDocImpressaoBoleto.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/db/Query.h"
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

// n open titles with their own numbers on account 3403, which registers with the service.
void CresceRegistrados(db::engine::Session& s, int n) {
    Cresce(s, n);
    s.Execute("UPDATE ORVEX_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = 3403,"
              " NUMERO_TITULO_BANCO = TO_CHAR(SEQUENCIAL_TITULO_RECEBER) WHERE SEQUENCIAL_TITULO_RECEBER >= 100000");
}

void BM_RegistraBoletos(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    AmbienteBench<CresceRegistrados> ambiente(n);
    fakes::PlugBoletoFake servico("11222333000181", "0f1e2d3c4b5a69788796a5b4c3d2e1f0", "11222333000181");
    servico.Start();
    ConfiguracaoPlugBoleto c;
    c.endereco = c.enderecoDownload = servico.BaseUrl();
    c.cnpjSh = c.cnpjCedente = "11222333000181";
    c.token = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
    DefineConfiguracaoPlugBoleto(c);
    {
        EscopoModulo modulo;
        db::Query titulos, observacao;
        for (db::Query* q : {&titulos, &observacao}) q->SetDatabaseName("Data_Base");
        titulos.SQL().SetText(
            "SELECT T.*, T.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, 0 DESCONTO_ABATIMENTO, 0 VALOR_MULTA,"
            " 0 DIAS_PROTESTO FROM ORVEX_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER >= 100000");
        observacao.SQL().SetText("SELECT 'Nao receber apos o vencimento. Protestar em 5 dias.' OBSERVACAO_BOLETO FROM DUAL");
        titulos.Open();
        for (auto _ : state) IncluiBoletoPlugBoleto(titulos, observacao, nullptr);
        if (servico.Registrados().size() != static_cast<size_t>(n) * state.iterations())
            state.SkipWithError("slips were refused");
    }
    servico.Stop();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RegistraBoletos)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
