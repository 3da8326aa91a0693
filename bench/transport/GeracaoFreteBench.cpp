// Target: the automatic freight weight of a 100-order loading list (each order with a batched
// item, a packaged item and a "CCO" item) read in under 0.3 s.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/AmbienteBench.h"
#include "framework/ORVEX.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "transport/GerarFrete.h"

namespace geracao_frete_bench {

constexpr int kPrimeiroPedido = 630000;

// n orders on romaneio 7730, each a copy of the demo's three order items (the batched boxes
// with their two batches, the boxes without batches, the quarters).
void CrescePedidos(db::engine::Session& s, int n) {
    for (int i = 0; i < n; ++i) {
        const std::string p = std::to_string(kPrimeiroPedido + i);
        s.Execute("INSERT INTO ORVEX_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                  " SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (" + p + ", " + p + ", 1, 7731, 'F', 7730)");
        for (int item = 0; item < 3; ++item) {
            const std::string ip = std::to_string((kPrimeiroPedido + i) * 10 + item);
            s.Execute("INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, CODIGO_PRODUTO,"
                      " QUANTIDADE_PESO, QUANTIDADE_FATURAR, VALOR_FRETE) SELECT " + ip + ", " + p +
                      ", CODIGO_PRODUTO, QUANTIDADE_PESO, QUANTIDADE_FATURAR, VALOR_FRETE FROM ORVEX_VEN.ITEM_PEDIDO"
                      " WHERE SEQUENCIAL_ITEM_PEDIDO = " + std::to_string(7730 + item));
            if (item == 0)
                s.Execute("INSERT INTO ORVEX_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, CODIGO_PRODUTO,"
                          " PESO, ID_LOTE_ENTRADA) SELECT ID_ITEM_PEDIDO_LOTE + " + ip + ", " + ip +
                          ", CODIGO_PRODUTO, PESO, ID_LOTE_ENTRADA FROM ORVEX_VEN.ITEM_PEDIDO_LOTE"
                          " WHERE SEQUENCIAL_ITEM_PEDIDO = 7730");
        }
    }
}

void BM_PesoAutomaticoDoRomaneio(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    AmbienteBench<CrescePedidos> ambiente(n);
    EscopoModulo escopo;
    LimpaClausulaIn(0);
    for (int i = 0; i < n; ++i) InsereClausulaIn(0, core::Variant(static_cast<double>(kPrimeiroPedido + i)));
    auto* janela = ui::Create<TF_GerarFrete>(&ModuleApplication(), ContextoGeracaoFrete{nullptr, nullptr, 7730, "E"});
    TF_GerarFrete::FretePedidos f;
    for (auto _ : state) {
        f = janela->LeFretePedidos();
        benchmark::DoNotOptimize(f.peso_bruto_total);
    }
    state.counters["pedidos"] = f.quantidade_pedido;
    janela->Free();
}
BENCHMARK(BM_PesoAutomaticoDoRomaneio)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace geracao_frete_bench
