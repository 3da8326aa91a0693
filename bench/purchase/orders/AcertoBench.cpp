// Target: the seller's statement "A" of an order with 20 lots and 400 price lines (its data
// and the PDF written) under 2 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/common/AmbienteBench.h"
#include "framework/Modulo.h"
#include "platform/print/Render.h"
#include "platform/ui/Application.h"
#include "purchase/orders/OrdemCompraDetalheRelAdiantamento.h"

namespace acerto_bench {

// Order 1004 with n lots of 20 price lines each, in one settlement.
void Lotes(db::engine::Session& s, int n) {
    s.Execute("DELETE FROM ORVEX_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE IN (2231, 2232)");
    for (int l = 0; l < n; ++l) {
        const std::string lote = std::to_string(310000 + l);
        s.Execute("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, SEQUENCIA, DATA, "
                  "DATA_INICIO) VALUES (" + lote + ", 1004, " + std::to_string(100 + l) + ", " + std::to_string(l + 1) +
                  ", TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) - 10)");
        s.Execute("INSERT INTO ORVEX_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (2231, " + lote + ")");
        for (int p = 0; p < 20; ++p)
            s.Execute("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, QUANTIDADE, PESO, "
                      "PESO_LIQUIDO, ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, TIPO_PESO, "
                      "VALOR_UNITARIO, ESPECIE_PAUTA) VALUES (" + std::to_string(310000 + l * 20 + p) + ", " + lote +
                      ", 1, 300, 300, 2201, 2201, 1, 'M', " + std::to_string(280 + p) + ", 1)");
    }
    s.Execute("COMMIT");
}

using Ambiente = AmbienteBench<Lotes>;

void BM_AcertoA(benchmark::State& state) {
    Ambiente ambiente(static_cast<int>(state.range(0)));
    EscopoModulo escopo;
    const auto pdf = std::filesystem::temp_directory_path() / "orvex_bench_acerto.pdf";
    ui::Owned<TF_OrdemCompraDetalheRelAdiantamento> janela(
        ui::Create<TF_OrdemCompraDetalheRelAdiantamento>(&ModuleApplication()));
    janela->vORDEM_COMPRA = 1004;
    size_t linhas = 0;
    for (auto _ : state) {
        print::RenderPdf(janela->DocumentoAcerto(), pdf.string());
        linhas = janela->DadosA().linhas.size();
    }
    if (linhas == 0) state.SkipWithError("the statement has no lines");
    state.counters["linhas"] = static_cast<double>(linhas);
    std::filesystem::remove(pdf);
}
BENCHMARK(BM_AcertoA)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
