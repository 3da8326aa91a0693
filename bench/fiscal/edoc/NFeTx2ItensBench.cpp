// The TX2 items of a 30-item note, as a send batch builds them per note.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/common/AmbienteBench.h"
#include "fiscal/edoc/NFeTx2Itens.h"

namespace {

// Note 7101's two items copied by turns into note 7190, n items in all.
void CresceNota(db::engine::Session& s, int n) {
    const std::string colunas =
        "CODIGO_PRODUTO, DESCRICAO, EAN, NCM, CFOP, UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM, ORIGEM, "
        "TAG_ICMS, CST_ICMS, MODALIDADE_BC, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, BASE_ICMS_ST, VALOR_ICMS_ST, "
        "BASE_ST_RETIDO, VALOR_ST_RETIDO, CST_PIS, BASE_PIS, ALIQUOTA_PIS, VALOR_PIS, CST_COFINS, BASE_COFINS, "
        "ALIQUOTA_COFINS, VALOR_COFINS, VALOR_TOTAL_TRIBUTOS, PEDIDO_CLIENTE, ITEM_PEDIDO_CLIENTE, INFORMACOES_ADICIONAIS";
    for (int i = 0; i < n; ++i) {
        const std::string origem = (i % 2 == 0) ? "71011" : "71012";
        s.Execute("INSERT INTO ORVEX_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, " + colunas + ") SELECT " +
                  std::to_string(719000 + i) + ", 7190, " + std::to_string(i + 1) + ", " + colunas +
                  " FROM ORVEX_NFE.ITEM_NOTA WHERE ID_ITEM_NOTA = " + origem);
    }
}

void BM_ItensNFe30(benchmark::State& state) {
    AmbienteBench<CresceNota> ambiente(30);
    EscopoModulo escopo;
    edoc::ContextoItensNFe c;
    c.empresa = 1;
    c.regimeTributario = 3;
    c.ufDestinatario = "MS";
    for (auto _ : state) {
        std::vector<std::string> lista;
        edoc::gerarTX2ItensNFe(lista, 7190, c);
        if (lista.size() < 30 * 20) state.SkipWithError("the items were not written");
        benchmark::DoNotOptimize(lista);
    }
}
BENCHMARK(BM_ItensNFe30)->Unit(benchmark::kMillisecond);

}  // namespace
