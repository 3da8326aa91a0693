// Targets: the TX2 of a batch of 50 CT-e under 0.5 s; the TX2 of a cargo manifest of 300
// documents under 0.3 s.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/common/AmbienteBench.h"
#include "fiscal/edoc/eDoc.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "transport/CTeTx2.h"
#include "transport/MDFeTx2.h"

namespace documentos_transporte_bench {

void SemCrescer(db::engine::Session&, int) {}

// The demo's manifest 7855 carrying n notes: its note and copies of it under other numbers.
void CresceManifesto(db::engine::Session& s, int n) {
    for (int i = 1; i < n; ++i)
        s.Execute("INSERT INTO ORVEX_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO,"
                  " MUNICIPIO_DESCARREGAMENTO_ID, CHAVE_ACESSO, NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO, VALOR_TOTAL_CARGA,"
                  " DESTINATARIO_ID_ENTIDADE) SELECT " +
                  std::to_string(630000 + i) +
                  ", ID_MDFE, MODELO_TIPO, MUNICIPIO_DESCARREGAMENTO_ID, CHAVE_ACESSO, NUMERO_DOCUMENTO + " +
                  std::to_string(i) +
                  ", SERIE, DATA_EMISSAO, VALOR_TOTAL_CARGA, DESTINATARIO_ID_ENTIDADE FROM ORVEX_FIS.MDFE_DOCUMENTO"
                  " WHERE ID_MDFE_DOCUMENTO = 7861");
}

// A send batch's text of 50 CT-e as the send builds it: the header, then each document's groups
// read from its rows and stored in them (the trip's CT-e 21, fifty times over).
void BM_LoteTX2De50CTe(benchmark::State& state) {
    AmbienteBench<SemCrescer> ambiente(0);
    EscopoModulo escopo;
    auto* janela = ui::Create<TF_eDoc>(&ModuleApplication());
    janela->Q_Parametros->Close();
    janela->Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsInteger(1);
    janela->Q_Parametros->Open();
    transporte::JanelaEDocCTe textos(*janela);
    for (auto _ : state) {
        std::vector<std::string> lote;
        transporte::gerarCabecalhoLoteCTe(textos, lote);
        for (int i = 0; i < 50; ++i) {
            transporte::TCTe doc;
            doc.id_cte = 7801;
            transporte::gerarTX2CTe(textos, doc);
            lote.insert(lote.end(), doc.CTe.begin(), doc.CTe.end());
        }
        if (lote.size() < 50) state.SkipWithError("no document text");
        benchmark::DoNotOptimize(lote.size());
    }
    delete janela;
}
BENCHMARK(BM_LoteTX2De50CTe)->Unit(benchmark::kMillisecond);

void BM_ManifestoTX2(benchmark::State& state) {
    AmbienteBench<CresceManifesto> ambiente(static_cast<int>(state.range(0)));
    EscopoModulo escopo;
    for (auto _ : state) {
        transporte::TMDFe doc;
        doc.id_mdfe = 7855;
        transporte::gerarTX2MDFe(doc, 31, {});
        // one line at least per document carried
        if (doc.MDFe.size() < static_cast<size_t>(state.range(0))) state.SkipWithError("documents missing");
        benchmark::DoNotOptimize(doc.MDFe.size());
    }
}
BENCHMARK(BM_ManifestoTX2)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace documentos_transporte_bench
