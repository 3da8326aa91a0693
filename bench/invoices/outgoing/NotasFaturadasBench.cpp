// Target: the billed-invoice list shows a romaneio of 1,000 invoices with its totals in under
// 0.5 s (opened with its derived columns, read to its last row, the value and weight summed).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/AmbienteBench.h"
#include "invoices/outgoing/NotaFaturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"

namespace notas_faturadas_bench {

constexpr int kPrimeira = 610000;

// n copies of the demo's generated invoice 7401 (with its item) on romaneio 7401.
void CresceRomaneio(db::engine::Session& s, int n) {
    for (int i = 0; i < n; ++i)
        s.Execute("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (97, " + std::to_string(kPrimeira + i) + ")");
    s.Execute("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ESPECIE, SERIE, SITUACAO,"
              " ORIGEM, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO,"
              " DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL, TIPO_FRETE, PESO_LIQUIDO, PESO_BRUTO)"
              " SELECT B.N, CODIGO_EMPRESA, B.N, ESPECIE, SERIE, SITUACAO, ORIGEM, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO,"
              " SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL,"
              " TIPO_FRETE, PESO_LIQUIDO, PESO_BRUTO"
              " FROM ORVEX_MAT.NOTA_SAIDA, (SELECT NUMERO N FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 97) B"
              " WHERE SEQUENCIAL_NOTA_SAIDA = 7401");
    s.Execute("INSERT INTO ORVEX_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
              " SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO)"
              " SELECT B.N, B.N, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO"
              " FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO, (SELECT NUMERO N FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 97) B"
              " WHERE SEQUENCIAL_ITEM_SAIDA_PRODUTO = 7401");
}

void BM_ListaNotasFaturadas(benchmark::State& state) {
    AmbienteBench<CresceRomaneio> ambiente(static_cast<int>(state.range(0)));
    EscopoModulo escopo;
    auto* lista = ui::Create<faturadas::TF_Nota_Faturada>(&ModuleApplication());
    lista->romaneio = LeRomaneioFaturamento(7401);
    lista->Show();
    for (auto _ : state) {
        lista->Ativa_Query(7401);
        lista->CalculaPeso();
        lista->MostraTotais();
        lista->Q_Nota_Fiscal.Last();
        benchmark::DoNotOptimize(lista->Q_Nota_Fiscal.FieldByName("DESCRICAO_SITUACAO").AsString());
    }
    state.counters["notas"] = static_cast<double>(lista->Q_Nota_Fiscal.RecordCount());
    lista->Free();
}
BENCHMARK(BM_ListaNotasFaturadas)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace notas_faturadas_bench
