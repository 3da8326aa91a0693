// Target: the returns wizard's update of the returned order (the return recorded and every
// returned item written, in one transaction) takes under 0.3 s for a return of 50 items.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/common/AmbienteBench.h"
#include "framework/Modulo.h"
#include "invoices/outgoing/ContextoDevolucao.h"
#include "invoices/outgoing/DevolucaoMercadoriaAssistente.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "platform/ui/Controls.h"

namespace assistente_devolucao_bench {

// Order 7600 of the demo grown to n items, each of a product of its own.
void CresceItens(db::engine::Session& s, int n) {
    for (int i = 0; i < n; ++i) {
        const std::string k = std::to_string(690000 + i);
        s.Execute("INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO) VALUES (" + k +
                  ", '" + k + "', 'Corte " + k + "', 1)");
        s.Execute("INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
                  " TIPO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO) VALUES (" + k + ", 7600, " + k + ", 'P', 10, 30)");
    }
}

void BM_AtualizaPedidoDevolvido(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    AmbienteBench<CresceItens> ambiente(n);
    EscopoModulo escopo;
    auto itens = std::make_unique<db::Query>();
    itens->SetDatabaseName("Data_Base");
    itens->SQL().SetText("SELECT SEQUENCIAL_PRODUTO, 2 QUANTIDADE, 20 DESCONTO FROM ORVEX_VEN.ITEM_PEDIDO"
                         " WHERE SEQUENCIAL_PEDIDO = 7600 AND SEQUENCIAL_PRODUTO >= 690000");
    itens->Open();
    devolucao::ContextoDevolucao contexto;
    contexto.Empresa = core::Variant(int64_t{1});
    contexto.PedidoDevolvido = 7600;
    contexto.NotaDevolvida = 7600;
    contexto.ItensDevolvidos = itens.get();
    auto* assistente = ui::Create<TF_DevolucaoMercadoriaAssistente>(&ModuleApplication(), contexto);
    assistente->CurrencyEdit1->SetValue(7600);
    assistente->tipo_devolucao = "D";
    for (auto _ : state) assistente->AtualizaPedidoDevolvido();
    state.counters["itens"] = static_cast<double>(itens->RecordCount());
    assistente->Free();
}
BENCHMARK(BM_AtualizaPedidoDevolvido)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace assistente_devolucao_bench
