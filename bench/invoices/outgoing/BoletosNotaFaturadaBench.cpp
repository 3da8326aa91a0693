// Target: the laser slips of a romaneio of 200 billed invoices, one Itaú title each, prepared
// (own numbers assigned, the slip engine's titles filled with their instructions) in under 5 s.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/AmbienteBench.h"
#include "finance/slips/gbCobranca.h"
#include "invoices/outgoing/NotaFaturadaBoletos.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"

namespace {

constexpr int kRomaneio = 640000;

// Romaneio kRomaneio of company 1 with n invoices, each with one open title of account 103.
void RomaneioComTitulos(db::engine::Session& s, int n) {
    s.Execute("UPDATE ORVEX_FIN.PARAMETROS SET IMPRIME_BOLETO_LASER = 1 WHERE CODIGO_EMPRESA = 1");
    s.Execute("INSERT INTO ORVEX_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (" + std::to_string(kRomaneio) +
              ", 1)");
    for (int i = 1; i <= n; ++i) {
        const std::string k = std::to_string(kRomaneio + i);
        s.Execute("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                  " SEQUENCIAL_ROMANEIO, SITUACAO, DATA_EMISSAO, VALOR_TOTAL) VALUES (" +
                  k + ", " + k + ", 1, 3301, " + std::to_string(kRomaneio) + ", 'G', TRUNC(SYSDATE), 1250)");
        s.Execute("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA,"
                  " CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR,"
                  " MULTA, MORA_DIARIA, ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, SITUACAO) VALUES (" +
                  k + ", '" + k + "-1', 1, 1, 3301, TRUNC(SYSDATE), TRUNC(SYSDATE) + 28, TRUNC(SYSDATE) + 28, 1250, 2,"
                  " 0.5, 3301, 341, 103, 'G')");
        s.Execute("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
                  " VALUES (" + k + ", " + k + ")");
    }
}

void BM_BoletosLaserRomaneio(benchmark::State& state) {
    AmbienteBench<RomaneioComTitulos> ambiente(static_cast<int>(state.range(0)));
    EscopoModulo escopo;
    auto* janela = ui::Create<faturadas::TF_Nota_Faturada_Detalhe_Impressao>(&ModuleApplication());
    int preparados = 0;
    janela->ImprimeTitulo = [&](TgbTitulo& t) {
        benchmark::DoNotOptimize(t.Instrucoes.Count());
        ++preparados;
    };
    janela->Empresa = 1;
    janela->AbreNotas({}, "romaneio", kRomaneio);
    janela->Show();
    for (auto _ : state) {
        preparados = 0;
        janela->CheckBox1Click(nullptr);
        janela->B_ImpressaoLaserClick(nullptr);
    }
    state.counters["boletos"] = preparados;
    janela->Free();
}
BENCHMARK(BM_BoletosLaserRomaneio)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
