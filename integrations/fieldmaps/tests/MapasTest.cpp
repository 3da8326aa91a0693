// The two groups of field maps as built at load, the lookups the slip documents rely on, and
// their release at unload.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/ListagemModulo.h"
#include "integrations/fieldmaps/MapasBoleto.h"
#include "integrations/fieldmaps/MapasRastreabilidade.h"
#include "platform/core/Text.h"

namespace {

using enum TJSONTipoCampo;

struct MapaEsperado {
    const char* nome;
    TMapaJSON* const* referencia;
    std::size_t entradas;
    bool lido;  // read by the slip-registration client: keyed by column, keys unique
    bool porColuna;
};

const MapaEsperado kMapas[] = {
    {"MapaBoleto", &MapaBoleto, 58, true, true},
    {"MapaImpressaoBoleto", &MapaImpressaoBoleto, 1, true, true},
    {"MapaCedente", &MapaCedente, 11, false, false},
    {"MapaConta", &MapaConta, 10, false, false},
    {"MapaConvenio", &MapaConvenio, 15, false, false},
    {"MapaLoteAbate", &MapaLoteAbate, 36, false, true},
    {"MapaNotaProdutor", &MapaNotaProdutor, 3, false, true},
    {"MapaTipificacaoCarcaca", &MapaTipificacaoCarcaca, 23, false, true},
    {"MapaPesoCarcacaLote", &MapaPesoCarcacaLote, 5, false, true},
    {"MapaPesoCarcaca", &MapaPesoCarcaca, 4, false, true},
    {"MapaCarcacaLote", &MapaCarcacaLote, 4, false, true},
    {"MapaFornecedorLote", &MapaFornecedorLote, 8, false, true},
    {"MapaLadoCarcaca", &MapaLadoCarcaca, 4, false, true},
};

class Mapas : public ::testing::Test {
protected:
    // as each module's load does, slip group first
    void SetUp() override {
        IniciaMapasBoleto();
        IniciaMapasRastreabilidade();
    }
};

TEST_F(Mapas, EachMapHoldsItsEntriesUnderItsKeys) {
    for (const auto& m : kMapas) {
        SCOPED_TRACE(m.nome);
        const TMapaJSON* mapa = *m.referencia;
        ASSERT_NE(mapa, nullptr);
        ASSERT_EQ(mapa->Count(), m.entradas);
        std::set<std::string> chaves, membros;
        for (std::size_t i = 0; i < mapa->Count(); ++i) {
            const TDeDadosParaJSON* e = mapa->Entrada(i);
            ASSERT_NE(e, nullptr);
            if (m.porColuna) {
                EXPECT_EQ(mapa->Chave(i), e->NomeColunaDataSet()) << i;
            } else {
                EXPECT_FALSE(mapa->Chave(i).empty()) << i;
                EXPECT_EQ(e->NomeColunaDataSet(), "") << i;
                EXPECT_EQ(e->NomeColunaAPI(), "") << i;
            }
            if (m.lido && !mapa->Chave(i).empty()) {
                EXPECT_TRUE(chaves.insert(core::text::UpperCase(mapa->Chave(i))).second) << "key " << mapa->Chave(i);
            }
            if (!e->NomeColunaAPI().empty()) {
                EXPECT_TRUE(membros.insert(e->NomeColunaAPI()).second) << "member " << e->NomeColunaAPI();
            }
        }
    }
}

TEST_F(Mapas, EntriesAtTheirPlaces) {
    struct Caso {
        TMapaJSON* const* mapa;
        std::size_t posicao;  // from 1
        const char* chave;
        const char* coluna;
        const char* membro;
        TJSONTipoCampo tipo;
    };
    const Caso casos[] = {
        {&MapaBoleto, 1, "LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
        {&MapaBoleto, 14, "SacadoEnderecoPais", "SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
        {&MapaBoleto, 23, "VALOR", "VALOR", "TituloValor", tpMoney},
        {&MapaBoleto, 26, "", "", "TituloCodDesconto", tpString},
        {&MapaBoleto, 58, "", "", "TituloTipoCobranca", tpString},
        {&MapaImpressaoBoleto, 1, "TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger},
        {&MapaCedente, 9, "CedenteEnderecoCidadeIBGE", "", "", tpString},
        {&MapaConta, 10, "ContaImpressaoAtualizada", "", "", tpBoolean},
        {&MapaConvenio, 9, "Conta", "", "", tpInteger},
        {&MapaConvenio, 15, "ConvenioNossoNumeroBanco", "", "", tpBoolean},
        {&MapaLoteAbate, 2, "DATA_ABATE", "DATA_ABATE", "dt_abate", tpDate},
        {&MapaLoteAbate, 7, " ", " ", "faz_num_lar_lau", tpString},
        {&MapaLoteAbate, 35, " ", " ", "dt_alteracao_escala", tpDate},
        {&MapaLoteAbate, 36, "NUMERO_MONITORAMENTO_TAC", "NUMERO_MONITORAMENTO_TAC", "id_monitoramento", tpString},
        {&MapaNotaProdutor, 3, "SERIE", "SERIE", "serie", tpString},
        {&MapaTipificacaoCarcaca, 6, "id_destino_mercado", "id_destino_mercado", "in_id_destino_mercado", tpNumeric},
        {&MapaTipificacaoCarcaca, 22, "in_dif", "in_dif", "in_dif", tpString},
        {&MapaPesoCarcacaLote, 5, "ID_LOTE_ECOTRACE", "ID_LOTE_ECOTRACE", "in_nr_lote_abate", tpString},
        {&MapaPesoCarcaca, 4, "PESO", "PESO", "in_peso", tpNumeric},
        {&MapaCarcacaLote, 3, "CARCACA", "CARCACA", "in_nr_banda", tpInteger},
        {&MapaFornecedorLote, 4, "forn_nfs", "forn_nfs", "v_forn_nfes", tpString},
        {&MapaLadoCarcaca, 4, "nr_lado", "nr_lado", "in_nr_lado", tpInteger},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.membro) + " / " + c.chave);
        const TMapaJSON& mapa = **c.mapa;
        ASSERT_LE(c.posicao, mapa.Count());
        const TDeDadosParaJSON& e = *mapa.Entrada(c.posicao - 1);
        EXPECT_EQ(mapa.Chave(c.posicao - 1), c.chave);
        EXPECT_EQ(e.NomeColunaDataSet(), c.coluna);
        EXPECT_EQ(e.NomeColunaAPI(), c.membro);
        EXPECT_EQ(e.TipoDoCampoJSON(), c.tipo);
    }
    // every member of the slip title document without a source column
    std::size_t semColuna = 0;
    for (std::size_t i = 0; i < MapaBoleto->Count(); ++i) semColuna += MapaBoleto->Entrada(i)->NomeColunaDataSet().empty();
    EXPECT_EQ(semColuna, 26u);
}

TEST_F(Mapas, KeysAreFoundWithoutRegardToCaseFirstMatchWinning) {
    const TDeDadosParaJSON* valor = MapaBoleto->Procura("valor");
    ASSERT_NE(valor, nullptr);
    EXPECT_EQ(valor->NomeColunaAPI(), "TituloValor");
    EXPECT_EQ(valor->TipoDoCampoJSON(), tpMoney);
    EXPECT_EQ(MapaBoleto->Procura("tituloDocEspecie")->NomeColunaAPI(), "TituloDocEspecie");
    EXPECT_EQ(MapaBoleto->Procura("VALOR_MULTA"), nullptr);
    // the empty key is the first member without a column
    EXPECT_EQ(MapaBoleto->Procura("")->NomeColunaAPI(), "TituloCodDesconto");
    EXPECT_EQ(MapaLoteAbate->Procura(" ")->NomeColunaAPI(), "faz_num_lar_lau");
}

TEST_F(Mapas, TheModuleListsEachBuiltMapInLoadOrder) {
    std::vector<std::string> esperadas;
    for (const auto& m : kMapas) esperadas.push_back(std::string(m.nome) + " " + std::to_string(m.entradas) + " entries");
    EXPECT_EQ(ListagemModulo(), esperadas);
    // a group built again is not listed twice
    IniciaMapasBoleto();
    EXPECT_EQ(ListagemModulo(), esperadas);
}

TEST_F(Mapas, UnloadReleasesEveryEntryOnceAndEmptiesEveryReference) {
    EXPECT_EQ(FinalizaMapasBoleto(), 58u + 1 + 11 + 10 + 15);
    EXPECT_EQ(FinalizaMapasRastreabilidade(), 36u + 3 + 23 + 5 + 4 + 4 + 8 + 4);
    for (const auto& m : kMapas) EXPECT_EQ(*m.referencia, nullptr) << m.nome;
    EXPECT_TRUE(ListagemModulo().empty());
    // released maps are not released again
    EXPECT_EQ(FinalizaMapasBoleto(), 0u);
    EXPECT_EQ(FinalizaMapasRastreabilidade(), 0u);
    // the next load builds them anew
    IniciaMapasBoleto();
    ASSERT_NE(MapaBoleto, nullptr);
    EXPECT_EQ(MapaBoleto->Count(), 58u);
}

TEST(LiberaMapa, ReleasesEachEntryThenTheListAndLeavesAnEmptyReferenceAlone) {
    TMapaJSON* mapa = MapaPorColuna({{"A", "a", tpString}, {"", "b", tpInteger}, {"A", "c", tpDate}}).release();
    EXPECT_EQ(LiberaMapa(mapa), 3u);
    EXPECT_EQ(mapa, nullptr);
    EXPECT_EQ(LiberaMapa(mapa), 0u);
    EXPECT_EQ(mapa, nullptr);
}

}  // namespace
