// Targets: the receivable titles list opens 5,000 titles of a company with every computed
// column in under 1 s; their export takes under 0.5 s; the open titles a settlement searches,
// 20,000 of them priced at the base date, come in under 1 s; a settlement run over 500 marked
// titles fills its lines and the bank window's OK writes them in under 1 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "finance/receivables/Recebimento_Titulo.h"
#include "finance/receivables/Recebimento_Titulo_Banco.h"
#include "finance/receivables/Titulo_Receber_Novo.h"
#include "bench/common/AmbienteBench.h"
#include "framework/Modulo.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/BatchInteraction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "server/testing/FreshServer.h"

namespace {

namespace fs = std::filesystem;

// n titles of company 1 copied from the demo's open title 3301, half of them overdue.
void Cresce(db::engine::Session& s, int n) {
    s.Execute(
        "DELETE ORVEX_FIN.TITULO_RECEBER WHERE CODIGO_EMPRESA = 1");
    for (int i = 0; i < n; ++i) {
        const std::string t = std::to_string(100000 + i);
        s.Execute("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, "
                  "CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, DATA_EMISSAO, "
                  "DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, VALOR_RECEBIDO, ABATIMENTO, MULTA, MORA_DIARIA, "
                  "ORIGEM, MANUAL, CODIGO_INDICE, ID_ESPECIE_COBRANCA, CODIGO_BANCO, DATA_CRIACAO, USUARIO_CRIACAO) "
                  "VALUES (" + t + ", '" + t + "-1', 1, 1, " + std::to_string(3301 + i % 3) + ", 1, 3301, "
                  "TRUNC(SYSDATE) - 40, TRUNC(SYSDATE) + " + std::to_string(i % 60 - 30) + ", TRUNC(SYSDATE) + " +
                  std::to_string(i % 60 - 30) + ", " + std::to_string(1000 + i % 997) + ".25, 0, 0, 2, 0.5, 'F', 0, 1, "
                  "3301, 341, TRUNC(SYSDATE) - 40, 'FATURISTA')");
    }
}

using Ambiente = AmbienteBench<Cresce>;

void Abre(TF_Titulo_Receber_Novo& lista) {
    db::Query& q = *lista.Q_Titulo_Receber;
    q.Close();
    q.ParamByName("EMPRESA").SetAsFloat(1);
    q.ParamByName("CHAVE").SetAsFloat(0);
    q.ParamByName("ABERTO").SetAsString("S");
    q.ParamByName("LIQUIDADO").SetAsString("S");
    q.ParamByName("VENCIDO").SetAsString("S");
    q.Open();
    q.Last();
}

void BM_ListaTitulos(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Ambiente ambiente(n);
    {
        EscopoModulo escopo;
        auto* lista = ui::Create<TF_Titulo_Receber_Novo>(&ModuleApplication());
        for (auto _ : state) Abre(*lista);
        if (lista->Q_Titulo_Receber->RecordCount() != n) state.SkipWithError("not every title listed");
        lista->Free();
    }
    state.SetComplexityN(n);
}

void BM_ExportaTitulos(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Ambiente ambiente(n);
    const fs::path destino = fs::temp_directory_path() / ("bench-receber-" + server::testing::UniqueMemoryName());
    {
        EscopoModulo escopo;
        auto* lista = ui::Create<TF_Titulo_Receber_Novo>(&ModuleApplication());
        Abre(*lista);
        for (auto _ : state) lista->Exporta(destino.string());
        lista->Free();
    }
    fs::remove(destino.string() + ".csv");
    state.SetComplexityN(n);
}

// The settlement's open-title search: every open title of the company with its fine,
// interest and updated value at the base date.
void BM_TitulosAbertosDataBase(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    server::testing::TestServer host = server::testing::FreshServer();
    Cresce(*host.session, n);
    db::BindList binds{{"EMPRESA", core::Variant(1.0)}, {"LOCAL", core::Variant(1.0)}};
    size_t linhas = 0;
    for (auto _ : state) {
        auto rs = host.session->Execute(
            "SELECT V.*, ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, TRUNC(SYSDATE)) VALOR_MULTA,"
            " ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, TRUNC(SYSDATE)) VALOR_MORA,"
            " ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, TRUNC(SYSDATE)) VALOR_ATUALIZADO"
            " FROM ORVEX_FIN.V_TITULO_RECEBER_ABERTO V WHERE V.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, V.CODIGO_EMPRESA, :EMPRESA)"
            " AND V.CODIGO_EMPRESA_LOCAL = :LOCAL AND ORVEX.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1",
            binds);
        linhas = rs.rows.size();
    }
    if (linhas != static_cast<size_t>(n)) state.SkipWithError("not every open title found");
    state.SetComplexityN(n);
}

// The clerk confirms the bank window as it opens; every other box takes its default.
class ConfirmaBanco : public ui::BatchInteraction {
public:
    using ui::BatchInteraction::BatchInteraction;
    void RunModal(ui::Form& form) override {
        if (auto* banco = dynamic_cast<TF_Recebimento_Titulo_Banco*>(&form)) {
            ui::Dispatch::Click(*banco->B_OK);
            return;
        }
        ui::BatchInteraction::RunModal(form);
    }
};

void BM_LiquidaBanco(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::ostringstream descarte;
    ConfirmaBanco pessoa(descarte);
    ui::InteractionScope interacao(&pessoa);
    server::testing::TestServer host = server::testing::FreshServer();
    Cresce(*host.session, n);
    IniciaModulo();
    ModuloDBSync(host.session.get());
    {
        EscopoModulo escopo;
        auto* j = ui::Create<TF_Recebimento_Titulo>(&ModuleApplication());
        j->Show();
        for (auto _ : state) {
            state.PauseTiming();
            host.session->Execute("DELETE ORVEX_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER >= 100000");
            host.session->Execute("UPDATE ORVEX_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 0, DATA_BAIXA = NULL "
                                  "WHERE SEQUENCIAL_TITULO_RECEBER >= 100000");
            j->ComboBox1->SetItemIndex(3);
            j->ComboBox1Change(j->ComboBox1);
            j->DateEdit1->SetDate(core::Clock::Today() - 100);
            j->DateEdit2->SetDate(core::Clock::Today() + 100);
            j->b_executaClick(j->b_executa);
            for (j->Q_Titulo_Aberto->First(); !j->Q_Titulo_Aberto->Eof(); j->Q_Titulo_Aberto->Next())
                j->DBGrid3->SelectedRows().SetCurrentRowSelected(true);
            j->Edit3->SetText("3301");
            j->Edit3Exit(j->Edit3);
            state.ResumeTiming();
            ui::Dispatch::Click(*j->b_baixar);
        }
        auto rs = host.session->Execute(
            "SELECT COUNT(*) FROM ORVEX_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER >= 100000");
        if (rs.rows[0][0].AsInteger() != n) state.SkipWithError("not every title settled");
        j->Free();
    }
    ModuloLibExit();
    FinalizaModulo();
    state.SetComplexityN(n);
}

BENCHMARK(BM_ListaTitulos)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ExportaTitulos)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_TitulosAbertosDataBase)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LiquidaBanco)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
