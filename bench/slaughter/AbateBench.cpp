// Targets: generating the weighings of 1,000 heads of one lot (rows, classes and the qualities of
// the lightest) takes under 1 s; the default romaneio of a lot of 1,000 carcasses is built in
// under 0.5 s.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/AmbienteBench.h"
#include "purchase/billing/BancoAcerto.h"
#include "platform/print/TextPrinter.h"
#include "framework/EstadoModulo.h"
#include "platform/ui/Component.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "slaughter/GeraPesagemCarcaca.h"
#include "slaughter/Romaneio.h"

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
    ui::Owned<TF_GeraPesagemCarcaca> janela(ui::Create<TF_GeraPesagemCarcaca>(&ModuleApplication()));
    janela->MostraLote(3799);
    janela->NumEdit1->SetValue(n);
    janela->NumEdit3->SetValue(1);
    janela->NumEdit2->SetValue(120);
    for (auto _ : state) {
        // what Execute runs once the clerk said Yes
        janela->IniciaValores();
        faturamento::EmTransacao([&] {
            janela->numero_carcaca = 0;
            janela->GeraPesagens();
            janela->UpdateCarcacas();
        });
        state.PauseTiming();
        if (faturamento::Numero("SELECT COUNT(*) FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 3799") != n)
            state.SkipWithError("not every head was weighed");
        faturamento::Executa("DELETE FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 3799");
        state.ResumeTiming();
    }
}

BENCHMARK(BM_GeraPesagens)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);

// A lot of n carcasses of two species and a condemned animal.
void LotePesado(db::engine::Session& s, int n) {
    s.Execute("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, QUANTIDADE_PREVISTA, NUMERO_LOTE) "
              "VALUES (3798, 1002, " + std::to_string(n) + ", 1)");
    for (int i = 1; i <= n; ++i)
        s.Execute("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_CLASSIFICACAO_PESAGEM, CARCACA1, "
                  "CARCACA2, PESO1, PESO2, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ID_ESPECIE_GADO) VALUES (" +
                  std::to_string(50000 + i) + ", 3798, 3702, " + std::to_string(2 * i - 1) + ", " + std::to_string(2 * i) +
                  ", " + std::to_string(100 + i % 40) + ", 101, 24, 54, " + std::to_string(1 + i % 2) + ")");
    s.Execute("INSERT INTO ORVEX_PEC.ABATE_SANITARIO (ID_ABATE_SANITARIO, ID_LOTE_ABATE, ID_ESPECIE_GADO, PESO_MEDIO) "
              "VALUES (3798, 3798, 1, 200)");
    s.Execute("COMMIT");
}

void BM_RomaneioPadrao(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    AmbienteBench<LotePesado> ambiente(n);
    EscopoModulo escopo;
    print::TextPrinter impressora;
    impressora.SetTamanhoQteColunas(90);
    for (auto _ : state) {
        abate::DadosRomaneio d(3798);
        impressora.Abrir();
        abate::ImprimeRomaneioPadrao(impressora, d);
        if (d.Q_Principal.RecordCount() != n || impressora.PageCount() < n / 62)
            state.SkipWithError(("not every carcass was printed: " + std::to_string(d.Q_Principal.RecordCount()) + " rows, " +
                                 std::to_string(impressora.PageCount()) + " pages")
                                    .c_str());
    }
}

BENCHMARK(BM_RomaneioPadrao)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
