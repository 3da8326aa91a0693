// Target: the manual outgoing invoice list shows 10,000 open invoices of one company and
// month in under 1 s (opened with its derived columns and read to its last row).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/AmbienteBench.h"
#include "invoices/outgoing/NotaAvulsa.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"

namespace {

constexpr int kPrimeira = 600000;

// n copies of the demo's open invoice 7202 (its divergence rows included), spread over the
// last 28 days.
void Cresce(db::engine::Session& s, int n) {
    for (int i = 0; i < n; ++i)
        s.Execute("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (98, " + std::to_string(kPrimeira + i) + ")");
    s.Execute("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ORIGEM, NOTA_SAIDA, ESPECIE, SERIE,"
              " NOTA_MANUAL, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS,"
              " VALOR_TOTAL, CODIGO_INDICE, TIPO_FRETE, FINALIDADE_EMISSAO, PESO_LIQUIDO, PESO_BRUTO, ALIQUOTA_FRETE)"
              " SELECT B.N, 1, 'M', B.N, ESPECIE, SERIE, 0, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE,"
              " TRUNC(SYSDATE) - MOD(B.N, 28), TRUNC(SYSDATE) - MOD(B.N, 28), 840, 840, CODIGO_INDICE, TIPO_FRETE,"
              " FINALIDADE_EMISSAO, 120, 126, 0"
              " FROM ORVEX_MAT.NOTA_SAIDA, (SELECT NUMERO N FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 98) B"
              " WHERE SEQUENCIAL_NOTA_SAIDA = 7202");
}

void BM_ListaNotasAvulsas(benchmark::State& state) {
    AmbienteBench<Cresce> ambiente(static_cast<int>(state.range(0)));
    EscopoModulo escopo;
    auto* lista = ui::Create<TF_Nota_Avulsa>(&ModuleApplication());
    lista->Show();
    for (auto _ : state) {
        lista->B_LocalizaClick(nullptr);
        lista->Q_Nota_Saida->Last();
        benchmark::DoNotOptimize(lista->Q_Nota_Saida->FieldByName("DESC_SITUACAO").AsString());
    }
    state.counters["notas"] = static_cast<double>(lista->Q_Nota_Saida->RecordCount());
    lista->Free();
}
BENCHMARK(BM_ListaNotasAvulsas)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
