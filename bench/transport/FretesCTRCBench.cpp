// Targets: 200 marked bills printed (their pages built) in under 0.5 s; the bill list of 5,000
// bills opens in under 0.5 s.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/AmbienteBench.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "transport/Fretes_CTRC.h"

namespace fretes_ctrc_bench {

constexpr int kPrimeiro = 620000;

// n copies of the demo's printed bill 7701 of company 2 (the producer's, with insurance data).
void CresceFretes(db::engine::Session& s, int n) {
    for (int i = 0; i < n; ++i)
        s.Execute("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (96, " + std::to_string(kPrimeiro + i) + ")");
    auto colunas = s.Execute(
        "SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS WHERE OWNER = 'ORVEX_PEC' AND TABLE_NAME = 'FRETE_CTRC'"
        " AND COLUMN_NAME NOT IN ('ID_FRETE_CTRC', 'NUMERO_CTRC') ORDER BY COLUMN_ID");
    std::string lista;
    for (const auto& r : colunas.rows) lista += ", " + r[0].AsString();
    s.Execute("INSERT INTO ORVEX_PEC.FRETE_CTRC (ID_FRETE_CTRC, NUMERO_CTRC" + lista + ") SELECT B.N, B.N" + lista +
              " FROM ORVEX_PEC.FRETE_CTRC, (SELECT NUMERO N FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 96) B"
              " WHERE ID_FRETE_CTRC = 7701");
}

TF_Fretes_CTRC* AbreLista() {
    auto* lista = ui::Create<TF_Fretes_CTRC>(&ModuleApplication());
    lista->Show();
    lista->DBLookupComboBox1->SetKeyValue(core::Variant(2.0));
    lista->cbImpressos->SetChecked(true);
    return lista;
}

void BM_AbreListaFretes(benchmark::State& state) {
    AmbienteBench<CresceFretes> ambiente(static_cast<int>(state.range(0)));
    EscopoModulo escopo;
    TF_Fretes_CTRC* lista = AbreLista();
    for (auto _ : state) {
        lista->FiltrarTipo();
        lista->Q_Fretes->Last();
        benchmark::DoNotOptimize(lista->Q_Fretes->FieldByName("NOME_REMETENTE").AsString());
    }
    state.counters["fretes"] = static_cast<double>(lista->Q_Fretes->RecordCount());
    lista->Free();
}
BENCHMARK(BM_AbreListaFretes)->Arg(5000)->Unit(benchmark::kMillisecond);

// The preview of the marked bills: each bill's page with its rural sender's property read.
void BM_ImprimeFretes(benchmark::State& state) {
    AmbienteBench<CresceFretes> ambiente(static_cast<int>(state.range(0)));
    EscopoModulo escopo;
    TF_Fretes_CTRC* lista = AbreLista();
    lista->RDprint.OnPreview = [](print::TextPrinter&) {};
    for (auto _ : state) {
        // the list read again after each run drops the marks: mark the copies again, untimed
        state.PauseTiming();
        lista->FiltrarTipo();
        for (lista->Q_Fretes->First(); !lista->Q_Fretes->Eof(); lista->Q_Fretes->Next())
            if (lista->Q_Fretes->FieldByName("ID_FRETE_CTRC").AsFloat() >= kPrimeiro)
                lista->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
        state.ResumeTiming();
        lista->B_Visualiza->Click();
        benchmark::DoNotOptimize(lista->RDprint.PageCount());
    }
    state.counters["paginas"] = static_cast<double>(lista->RDprint.PageCount());
    lista->Free();
}
BENCHMARK(BM_ImprimeFretes)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace fretes_ctrc_bench
