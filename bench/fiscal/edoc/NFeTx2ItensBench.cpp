// The TX2 of a 30-item note, as a send batch builds it per note: the whole document and its
// item group alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/common/AmbienteBench.h"
#include "fiscal/edoc/NFeTx2.h"
#include "fiscal/edoc/NFeTx2Itens.h"

namespace {

// Note 7101's two items copied by turns into note `nota` from row `primeira` on.
void CopiaItens(db::engine::Session& s, int nota, int primeira, int n) {
    const std::string colunas =
        "CODIGO_PRODUTO, DESCRICAO, EAN, NCM, CFOP, UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM, ORIGEM, "
        "TAG_ICMS, CST_ICMS, MODALIDADE_BC, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, BASE_ICMS_ST, VALOR_ICMS_ST, "
        "BASE_ST_RETIDO, VALOR_ST_RETIDO, CST_PIS, BASE_PIS, ALIQUOTA_PIS, VALOR_PIS, CST_COFINS, BASE_COFINS, "
        "ALIQUOTA_COFINS, VALOR_COFINS, VALOR_TOTAL_TRIBUTOS, PEDIDO_CLIENTE, ITEM_PEDIDO_CLIENTE, INFORMACOES_ADICIONAIS";
    for (int i = 0; i < n; ++i) {
        const std::string origem = (i % 2 == 0) ? "71011" : "71012";
        s.Execute("INSERT INTO ORVEX_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, " + colunas + ") SELECT " +
                  std::to_string(nota * 100 + primeira + i) + ", " + std::to_string(nota) + ", " +
                  std::to_string(primeira + i) + ", " + colunas +
                  " FROM ORVEX_NFE.ITEM_NOTA WHERE ID_ITEM_NOTA = " + origem);
    }
}

// n items on a note of its own (7190), and note 7101 grown to n items.
void CresceNota(db::engine::Session& s, int n) {
    CopiaItens(s, 7190, 1, n);
    CopiaItens(s, 7101, 3, n - 2);
}

class Janela : public edoc::JanelaTX2NFe {
public:
    bool impressoraPadraoEscolhida() const override { return true; }
    edoc::PreferenciaImpressaoEDoc preferenciaImpressao() const override { return {}; }
    int codigoEmpresa() const override { return 1; }
    std::string versaoXml() const override { return "4.00"; }
    int identificacaoAmbienteNFe() const override { return 2; }
    void log(const std::string&, TCorLogEDoc) override {}
};

void BM_NFe30Itens(benchmark::State& state) {
    AmbienteBench<CresceNota> ambiente(30);
    EscopoModulo escopo;
    Janela janela;
    edoc::GeradorTX2NFe gerador(janela);
    for (auto _ : state) {
        TNFe nota;
        nota.id_nota = 7101;
        gerador.gerarTX2NFe(nota);
        if (std::count(nota.NFe.begin(), nota.NFe.end(), "SALVARITEM") != 30) state.SkipWithError("not 30 items");
        benchmark::DoNotOptimize(nota);
    }
}
BENCHMARK(BM_NFe30Itens)->Unit(benchmark::kMillisecond);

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
