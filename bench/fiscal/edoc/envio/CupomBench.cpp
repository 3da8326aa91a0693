// A coupon of 100 items at the point of sale: its NFC-e text built, posted to the e-document
// server's stand-in, consulted and applied to the coupon (target under 0.3 s).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/AmbienteIntegracaoBench.h"
#include "fakes/EDocFake.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/EstadoModulo.h"
#include "framework/Modulo.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace cupom_bench {

constexpr int kItens = 100;

// Coupon 1's first item copied until the coupon holds 100 items.
void CresceCupom(db::engine::Session& s) {
    for (int i = 2; i <= kItens; ++i)
        s.Execute("INSERT INTO ORVEX_PDV.CUPOM_ITEM (ID_CUPOM_ITEM, ID_CUPOM, SEQUENCIAL_INS, SEQUENCIAL_PRODUTO,"
                  " CODIGO_NATUREZA_OPERACAO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, VALOR_DESCONTO_VENDA,"
                  " VALOR_APROXIMADO_TRIBUTOS, VALOR_TOTAL_TRIBUTOS, ORIGEM, ICMS_CST, ICMS_ALIQUOTA, ICMS_BASE_CALCULO,"
                  " ICMS_VALOR, PIS_CST, PIS_BASE_CALCULO, PIS_ALIQUOTA, PIS_VALOR, COFINS_CST, COFINS_BASE_CALCULO,"
                  " COFINS_ALIQUOTA, COFINS_VALOR)"
                  " SELECT " + std::to_string(83900 + i) + ", ID_CUPOM, " + std::to_string(i + 2) +
                  ", SEQUENCIAL_PRODUTO, CODIGO_NATUREZA_OPERACAO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO,"
                  " VALOR_DESCONTO_VENDA, VALOR_APROXIMADO_TRIBUTOS, VALOR_TOTAL_TRIBUTOS, ORIGEM, ICMS_CST, ICMS_ALIQUOTA,"
                  " ICMS_BASE_CALCULO, ICMS_VALOR, PIS_CST, PIS_BASE_CALCULO, PIS_ALIQUOTA, PIS_VALOR, COFINS_CST,"
                  " COFINS_BASE_CALCULO, COFINS_ALIQUOTA, COFINS_VALOR FROM ORVEX_PDV.CUPOM_ITEM WHERE ID_CUPOM_ITEM = 8301");
    s.Execute("DELETE FROM ORVEX_PDV.CUPOM_ITEM WHERE ID_CUPOM_ITEM = 8302");
}

void BM_EnviaCupomDe100Itens(benchmark::State& state) {
    AmbienteIntegracaoBench a;
    CresceCupom(*a.host.session);
    EscopoModulo escopo;
    fakes::EDocFake servidor{"edoc.serra", "Edoc-Demo-1", "47.231.085/0001-82", "SERRADOURADA"};
    servidor.Start();
    a.host.session->Execute("UPDATE ORVEX_PDV.PARAMETROS SET EDOC_PORTA = '" + std::to_string(servidor.Port()) +
                            "' WHERE CODIGO_EMPRESA = 1");
    a.host.session->Execute("COMMIT");
    TF_eDoc* manager = ui::Create<TF_eDoc>(&ModuleApplication());
    manager->setarParametrosEDocNFCe(1, tcDBE, oePDV, 8300);
    manager->lblAmbiente->SetCaption("Homologação");
    TFormaEmissao normal;
    normal.codigo = 1;
    normal.descricao = "Normal";
    for (auto _ : state) {
        state.PauseTiming();
        a.host.session->Execute("UPDATE ORVEX_PDV.CUPOM SET SITUACAO = 'D' WHERE ID_CUPOM = 1");
        a.host.session->Execute("COMMIT");
        manager->RichProgresso->SetText("");
        state.ResumeTiming();
        const bool emitido = manager->EnviarNFCe(manager->RichProgresso, normal, teNFCE, 1);
        state.PauseTiming();
        if (!emitido) state.SkipWithError("the coupon was not authorised");
        state.ResumeTiming();
    }
    manager->Free();
}
BENCHMARK(BM_EnviaCupomDe100Itens)->Unit(benchmark::kMillisecond);

}  // namespace cupom_bench
