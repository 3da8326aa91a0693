// Targets: releasing a lot of 200 price rows for billing (every check and the walk of the
// quota and released price of each row) takes under 0.5 s; saving one price row of that lot
// with its totals reread under 50 ms.
#include <benchmark/benchmark.h>

#include <functional>
#include <sstream>
#include <string>

#include "bench/common/AmbienteBench.h"
#include "framework/Modulo.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/orders/FaturamentoOrdem.h"
#include "purchase/orders/OrdemCompraDetalhe.h"

namespace liberacao_bench {

// Order 1003's lot with n priced rows above their calculated price, each covered by a released
// price and under the day's quota, paid in cash.
void Lote(db::engine::Session& s, int n) {
    s.Execute("DELETE FROM ORVEX_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE = 2201");
    for (int i = 0; i < n; ++i) {
        const std::string id = std::to_string(300000 + i);
        s.Execute("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO, QUANTIDADE, "
                  "QUANTIDADE_ACERTO, PESO, DESCONTO_PESO, DESCONTO, PERCENTUAL_APROVEITAMENTO, PESO_LIQUIDO, "
                  "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, TIPO_PESO, "
                  "VALOR_UNITARIO_ORIGINAL, VALOR_UNITARIO, ID_ESPECIE_GADO_NOTA, ESPECIE_PAUTA) VALUES (" +
                  id + ", 2201, 1, 1, 1, 300, 0, 0, 100, 300, 2201, 2201, 1, 'M', 300, 310, 1, 1)");
        s.Execute("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO_LIBERADO VALUES (" + id + ", " + id + ", 315)");
    }
    s.Execute("UPDATE ORVEX_PEC.PARAMETROS SET UTILIZA_MOTIVO_RECLASSIFICACAO = 0");
    s.Execute("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET UTILIZA_LIBERACAO_PRECO = 1, VALIDAR_COTA_OC = 1, "
              "VALIDAR_COTA_METODO = 'F' WHERE CODIGO_EMPRESA = 1");
    s.Execute("INSERT INTO ORVEX_PEC.COTA_COMPRA_GADO (ID_COTA_COMPRA_GADO, CODIGO_EMPRESA, DATA) "
              "SELECT 300000, 1, DATA_ABATE FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1003");
    s.Execute("INSERT INTO ORVEX_PEC.ITEM_COTA_COMPRA_GADO VALUES (300000, 300000, 1, 'MS', 400, 420)");
    s.Execute("INSERT INTO ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMENTO_ORDEM_COMPRA, ID_ORDEM_COMPRA_GADO, "
              "PORCENTAGEM, FORMA_PAGAMENTO) VALUES (300000, 1003, 100, 'VI')");
    s.Execute("COMMIT");
}

using Ambiente = AmbienteBench<Lote>;

// The detail window the billing opening shows runs the benchmark's loop: passo is one
// iteration on it, and tells whether it did what it measures.
struct NaJanela : ui::BatchInteraction {
    benchmark::State& state;
    std::function<bool(TF_OrdemCompraDetalhe&)> passo;
    bool feito = true;
    NaJanela(std::ostream& out, benchmark::State& s, std::function<bool(TF_OrdemCompraDetalhe&)> p)
        : ui::BatchInteraction(out), state(s), passo(std::move(p)) {}
    void RunModal(ui::Form& form) override {
        auto* d = dynamic_cast<TF_OrdemCompraDetalhe*>(&form);
        if (!d) return ui::BatchInteraction::RunModal(form);
        for (auto _ : state) feito = passo(*d) && feito;
        ui::BatchInteraction::RunModal(form);
    }
};

// Opens order 1003 from billing with the passo running inside; false when a step failed.
bool NaOrdem1003(Ambiente& ambiente, benchmark::State& state, std::function<bool(TF_OrdemCompraDetalhe&)> passo) {
    EscopoModulo escopo;
    NaJanela janela(ambiente.descarte, state, std::move(passo));
    ui::InteractionScope interacao{&janela};
    AbreOrdemFaturamento(1003, true);
    return janela.feito;
}

// Each iteration releases the lot (the questions answered Yes) and, untimed, undoes the release.
void BM_LiberaLoteFaturamento(benchmark::State& state) {
    Ambiente ambiente(static_cast<int>(state.range(0)));
    const bool liberou = NaOrdem1003(ambiente, state, [&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Click(*d.b_LiberaFaturamento);
        state.PauseTiming();
        const bool liberado = !d.liberado_faturamento;
        ui::Dispatch::Click(*d.b_LiberaFaturamento);
        state.ResumeTiming();
        return liberado;
    });
    if (!liberou) state.SkipWithError("the lot was not released");
}

BENCHMARK(BM_LiberaLoteFaturamento)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(10);

// Each iteration changes the adjusted price of the focused row and saves it (310 and 312 in
// turn: an odd count leaves 312 stored).
void BM_GravaLinhaPreco(benchmark::State& state) {
    Ambiente ambiente(static_cast<int>(state.range(0)));
    double preco = 310;
    const bool gravou = NaOrdem1003(ambiente, state, [&](TF_OrdemCompraDetalhe& d) {
        db::Query& q = *d.Q_LoteAbatePreco;
        preco = preco == 310 ? 312 : 310;
        ui::Dispatch::Run(&d, [&] {
            q.Edit();
            q.FieldByName("VALOR_UNITARIO").SetAsFloat(preco);
            q.Post();
        });
        return q.State() == db::DataSetState::Browse;
    });
    const auto guardados = ambiente.host.session->Execute(
        "SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE_PRECO WHERE VALOR_UNITARIO = 312 AND ID_LOTE_ABATE = 2201");
    if (!gravou || guardados.rows.empty() || guardados.rows[0][0].AsInteger() != 1)
        state.SkipWithError("the price row was not saved");
}

BENCHMARK(BM_GravaLinhaPreco)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(51);

}  // namespace
