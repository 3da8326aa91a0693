// The EPEC contingency list opening on 1,000 notes issued in EPEC and not authorised yet: the
// window made, its list read with the counters (target: under 0.5 s).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/AmbienteBench.h"
#include "fiscal/edoc/eDocContingenciaEPEC.h"
#include "framework/Modulo.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace contingencia_epec_bench {

constexpr int kPrimeira = 80000;

// Copies of the demo's EPEC note 7106, each with a number and key of its own.
void CresceEpec(db::engine::Session& s, int notas) {
    for (int n = 0; n < notas; ++n) {
        const std::string id = std::to_string(kPrimeira + n);
        s.Execute(
            "INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, TIPO_DOCUMENTO,"
            " ORIGEM, MODELO, ESPECIE, SERIE, NUMERO_DOCUMENTO, CHAVE_ACESSO, DATA_EMISSAO, ID_ENTIDADE_DEST, VALOR_TOTAL,"
            " CATEGORIA, USUARIO_CRIACAO, DATA_CRIACAO)"
            " SELECT " + id + ", CODIGO_EMPRESA, 'P', 4, TIPO_DOCUMENTO, ORIGEM, MODELO, ESPECIE, SERIE, " + id +
            ", '5026124723108500018255001' || LPAD('" + id + "', 9, '0') || '4' || LPAD('" + id + "', 8, '0') || '0',"
            " DATA_EMISSAO, ID_ENTIDADE_DEST, VALOR_TOTAL, 'VENDA', 'FATURISTA', DATA_EMISSAO"
            " FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7106");
    }
}

void BM_ListaEpec1000Notas(benchmark::State& state) {
    AmbienteBench<CresceEpec> a(1000);
    EscopoModulo escopo;
    for (auto _ : state) {
        auto* lista = ui::Create<TF_eDocContingenciaEPEC>(&ModuleApplication());
        lista->FormShow(nullptr);
        if (lista->Q_Nota->RecordCount() < 1000 || lista->lblTransmQTD->Caption().find("/ 10") == std::string::npos)
            state.SkipWithError("the list is short");
        lista->Free();
    }
}
BENCHMARK(BM_ListaEpec1000Notas)->Unit(benchmark::kMillisecond);

}  // namespace contingencia_epec_bench
