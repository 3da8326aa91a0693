// Targets: the payables list opens over 20,000 titles of one company, with its computed
// columns, in under 1 s; 120 instalments of a title with 5 cost rows are generated in under 1 s;
// the payment history of a title with 1,000 payments is read and laid out for preview in under 1 s;
// the payment modality window (the largest form) is laid out in under 20 ms.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "finance/payables/GerarParcelasContasPagar.h"
#include "finance/payables/RelHistoricoPagamento.h"
#include "finance/payables/TituloPagar.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "finance/payables/TituloPagarModalidade.h"
#include "platform/ui/Controls.h"
#include "framework/Modulo.h"
#include "platform/db/Query.h"
#include "platform/print/Document.h"
#include "platform/ui/Application.h"
#include "platform/ui/BatchInteraction.h"
#include "platform/ui/Component.h"
#include "platform/ui/Layout.h"
#include "server/testing/FreshServer.h"

namespace {

// n titles of company 1 copied from the demo's open title 2901, half of them overdue and
// a tenth settled, so every computed column has work to do.
void Cresce(db::engine::Session& s, int n) {
    for (int i = 0; i < n; ++i) {
        const std::string k = std::to_string(200000 + i);
        s.Execute("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
                  "CODIGO_FORNECEDOR, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, DATA_EMISSAO, "
                  "DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, VALOR_PAGO, MULTA, MORA_DIARIA, ORIGEM, "
                  "SITUACAO_APROVACAO, USUARIO_CRIACAO, DATA_BAIXA) SELECT " + k + ", 1, 1, CODIGO_FORNECEDOR, 'B-" + k +
                  "', SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, DATA_EMISSAO, TRUNC(SYSDATE) + " +
                  std::to_string(i % 2 ? 10 : -10) + ", TRUNC(SYSDATE) + " + std::to_string(i % 2 ? 10 : -10) +
                  ", VALOR + " + std::to_string(i % 97) + ", 0, 5, 0.5, 'D', 'N', 'FATURISTA', " +
                  (i % 10 == 0 ? "TRUNC(SYSDATE) - 1" : "NULL") +
                  " FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2901");
    }
}

void BM_ListaTitulosPagar(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::ostringstream descarte;
    ui::BatchInteraction batch(descarte);
    ui::InteractionScope interacao(&batch);
    auto host = server::testing::FreshServer();
    Cresce(*host.session, n);
    IniciaModulo();
    ModuloDBSync(host.session.get());
    {
        EscopoModulo escopo;
        F_Titulo_Pagar = ui::Create<TF_Titulo_Pagar>(&ModuleApplication());
        db::Query& q = *F_Titulo_Pagar->Q_TituloPagar;
        q.ParamByName("empresa").SetAsFloat(1);
        q.ParamByName("chave").SetAsFloat(0);
        for (const char* p : {"aberto", "liquidado", "vencido"}) q.ParamByName(p).SetAsString("S");
        for (auto _ : state) {
            q.Close();
            q.Open();
            q.Last();
            benchmark::DoNotOptimize(q.FieldByName("VALOR_ATUALIZADO").AsFloat());
        }
        state.counters["titulos"] = static_cast<double>(q.RecordCount());
        F_Titulo_Pagar->Free();
        F_Titulo_Pagar = nullptr;
    }
    ModuloLibExit();
    FinalizaModulo();
}

BENCHMARK(BM_ListaTitulosPagar)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The unshown list opened on one title, as the editor's callers open it.
db::Query& ListaNoTitulo(double chave) {
    F_Titulo_Pagar = ui::Create<TF_Titulo_Pagar>(&ModuleApplication());
    db::Query& q = *F_Titulo_Pagar->Q_TituloPagar;
    q.ParamByName("empresa").SetAsFloat(0);
    q.ParamByName("chave").SetAsFloat(chave);
    q.ParamByName("Usuario").SetAsString("FATURISTA");
    for (const char* p : {"aberto", "liquidado", "vencido"}) q.ParamByName(p).SetAsString("S");
    q.Open();
    return q;
}

// A title "P-1" of company 1 split over 5 cost rows; each run removes the instalments of the one before.
void TituloComCustos(db::engine::Session& s) {
    s.Execute("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
              "CODIGO_FORNECEDOR, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, DATA_EMISSAO, "
              "DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, ORIGEM, SITUACAO_APROVACAO, USUARIO_CRIACAO) "
              "VALUES (199999, 1, 1, 2901, 'P-1', 2901, 1, TRUNC(SYSDATE), TRUNC(SYSDATE) + 30, TRUNC(SYSDATE) + 30, "
              "500, 'D', 'N', 'FATURISTA')");
    for (int i = 0; i < 5; ++i)
        s.Execute("INSERT INTO ORVEX_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, "
                  "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (" + std::to_string(199990 + i) +
                  ", 199999, 2901, 100, 100)");
}

void BM_GeraParcelas(benchmark::State& state) {
    std::ostringstream descarte;
    ui::BatchInteraction batch(descarte);
    ui::InteractionScope interacao(&batch);
    auto host = server::testing::FreshServer();
    TituloComCustos(*host.session);
    IniciaModulo();
    ModuloDBSync(host.session.get());
    {
        EscopoModulo escopo;
        db::Query& q = ListaNoTitulo(199999);
        auto* editor = ui::Create<TF_Titulo_Pagar_Detalhe>(&ModuleApplication());
        editor->MainTable = &q;
        TF_GerarParcelasContasPagar& g = *F_GerarParcelasContasPagar;
        for (auto _ : state) {
            state.PauseTiming();
            host.session->Execute("DELETE FROM ORVEX_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN "
                                  "(SELECT SEQUENCIAL_TITULO_PAGAR FROM ORVEX_FIN.TITULO_PAGAR WHERE NUMERO_TITULO LIKE 'P-%' "
                                  "AND SEQUENCIAL_TITULO_PAGAR <> 199999)");
            host.session->Execute("DELETE FROM ORVEX_FIN.TITULO_PAGAR WHERE NUMERO_TITULO LIKE 'P-%' "
                                  "AND SEQUENCIAL_TITULO_PAGAR <> 199999");
            g.Edit1->SetText("120");
            g.AdrockRadioGroup1->SetItemIndex(2);
            g.cxDateEdit1->SetDate(core::DateTime::FromDate(2030, 1, 15));
            state.ResumeTiming();
            g.B_OKClick(g.B_OK);
            benchmark::DoNotOptimize(g.v_new_sequencial);
        }
        // What the last run stored, the title itself left out.
        const auto r = host.session->Execute("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE NUMERO_TITULO LIKE 'P-%'");
        state.counters["parcelas"] = r.rows[0][0].AsFloat() - 1;
        editor->Free();
        F_Titulo_Pagar->Free();
        F_Titulo_Pagar = nullptr;
    }
    ModuloLibExit();
    FinalizaModulo();
}

BENCHMARK(BM_GeraParcelas)->Unit(benchmark::kMillisecond);

// 1,000 bank payments of the demo title 2901, each with its bank movement.
void MilPagamentos(db::engine::Session& s) {
    for (int i = 0; i < 1000; ++i) {
        const std::string k = std::to_string(300000 + i);
        s.Execute("INSERT INTO ORVEX_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
                  "CODIGO_EMPRESA, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, VALOR, DATA, SITUACAO) VALUES (" + k +
                  ", 101, 1, 'TED', '" + k + "', 1, TRUNC(SYSDATE) - " + std::to_string(i % 300) + ", 'C')");
        s.Execute("INSERT INTO ORVEX_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
                  "SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR_BRUTO, VALOR_LIQUIDO, MOEDA_PAGAMENTO, USUARIO, "
                  "DATA_CRIACAO) VALUES (" + k + ", 2901, " + k + ", TRUNC(SYSDATE) - " + std::to_string(i % 300) +
                  ", 1, 1, 1, 'FATURISTA', SYSDATE)");
    }
}

void BM_HistoricoPagamento(benchmark::State& state) {
    std::ostringstream descarte;
    ui::BatchInteraction batch(descarte);
    ui::InteractionScope interacao(&batch);
    auto host = server::testing::FreshServer();
    MilPagamentos(*host.session);
    IniciaModulo();
    ModuloDBSync(host.session.get());
    int paginas = 0;
    VisualizaHistoricoPagamento = [&paginas](const print::Document& d) { paginas = d.PageCount(); };
    {
        EscopoModulo escopo;
        db::Query& q = ListaNoTitulo(2901);
        auto* editor = ui::Create<TF_Titulo_Pagar_Detalhe>(&ModuleApplication());
        editor->MainTable = &q;
        for (auto _ : state) {
            editor->ReabreHistorico();
            editor->b_imprimirClick(editor->b_imprimir);
        }
        state.counters["pagamentos"] = editor->Q_Baixa->RecordCount();
        state.counters["paginas"] = paginas;
        editor->Free();
        F_Titulo_Pagar->Free();
        F_Titulo_Pagar = nullptr;
    }
    VisualizaHistoricoPagamento = nullptr;
    ModuloLibExit();
    FinalizaModulo();
}

BENCHMARK(BM_HistoricoPagamento)->Unit(benchmark::kMillisecond);

// The modality window of the demo title 2901 as its editor opens it, laid out for a screen of
// one size and then of the other, so that no pass finds the places of the one before.
void BM_LayoutJanelaModalidade(benchmark::State& state) {
    std::ostringstream descarte;
    ui::BatchInteraction batch(descarte);
    ui::InteractionScope interacao(&batch);
    auto host = server::testing::FreshServer();
    IniciaModulo();
    ModuloDBSync(host.session.get());
    {
        EscopoModulo escopo;
        db::Query& q = ListaNoTitulo(2901);
        auto* editor = ui::Create<TF_Titulo_Pagar_Detalhe>(&ModuleApplication());
        editor->MainTable = &q;
        // The editor makes its modality window, as it does for the person.
        TF_Titulo_Pagar_Detalhe_Modalidade* janela = F_Titulo_Pagar_Detalhe_Modalidade;
        bool largo = false;
        for (auto _ : state) {
            largo = !largo;
            ui::LayOut(*janela, largo ? 1366 : 1280, largo ? 768 : 720);
            benchmark::DoNotOptimize(janela->Height());
        }
        state.counters["controles"] = janela->ComponentCount();
        editor->Free();
        F_Titulo_Pagar->Free();
        F_Titulo_Pagar = nullptr;
    }
    ModuloLibExit();
    FinalizaModulo();
}

BENCHMARK(BM_LayoutJanelaModalidade)->Unit(benchmark::kMillisecond);

}  // namespace
