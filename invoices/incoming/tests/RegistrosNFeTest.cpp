// The records of one item and the framing rules of the NF-e record file, on rows given by hand.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "invoices/incoming/RegistrosNFe.h"
#include "platform/core/Text.h"

namespace registros_n_fe_test {

// An item row whose columns are their own names in lower case, but those the case sets.
struct Item {
    std::map<std::string, std::string> valores;
    nfe::Coluna Coluna() const {
        return [this](const std::string& nome) {
            auto it = valores.find(nome);
            return it != valores.end() ? it->second : core::text::LowerCase(nome);
        };
    }
};

// The item's records, each without its CR.
std::vector<std::string> Linhas(const Item& item) {
    std::string saida;
    nfe::RegistrosItem(saida, item.Coluna());
    EXPECT_EQ(saida.back(), '\r');
    EXPECT_EQ(saida.find('\n'), std::string::npos);
    auto linhas = core::text::Split(saida.substr(0, saida.size() - 1), '\r');
    return linhas;
}

std::string Registro(const std::vector<std::string>& linhas, const std::string& id) {
    for (const auto& l : linhas)
        if (l.rfind(id + "|", 0) == 0) return l;
    return "<none>";
}

struct CasoIcms {
    const char* nome;
    const char* tag;
    const char* cst;
    const char* esperado;
};

class RegistroIcms : public ::testing::TestWithParam<CasoIcms> {};

TEST_P(RegistroIcms, WritesTheFieldsItsCodeSelects) {
    const CasoIcms& c = GetParam();
    Item item{{{"TAG_N", c.tag}, {"CST", c.cst}, {"orig", "0"}, {"CRIA_TAG_O", "NAO"}, {"CST_PIS", "07"},
               {"CST_CONFINS", "07"}}};
    EXPECT_EQ(Registro(Linhas(item), std::string("N") + c.tag), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    CodigosIcms, RegistroIcms,
    ::testing::Values(
        CasoIcms{"Tributado", "02", "00", "N02|0|00|modbc|vbc|picms|vicms|"},
        CasoIcms{"ComSubstituicao", "03", "10",
                 "N03|0|10|modbc|vbc|picms|vicms|modbcst|pmvast|predbcst|vbcst|picmsst|vicmsst|"},
        CasoIcms{"Reduzido", "04", "20", "N04|0|20|modbc|predbc|vbc|picms|vicms|"},
        CasoIcms{"IsentoComSubstituicao", "05", "30", "N05|0|30|modbcst|pmvast|predbcst|vbcst|picmsst|vicmsst|"},
        CasoIcms{"Isento", "06", "40", "N06|0|40|"}, CasoIcms{"NaoTributado", "06", "41", "N06|0|41|"},
        CasoIcms{"Suspenso", "06", "50", "N06|0|50|"},
        CasoIcms{"Diferido", "07", "51", "N07|0|51|modbc|predbc|vbc|picms|vicms|"},
        CasoIcms{"CobradoAnteriormente", "08", "60", "N08|0|60|vbcst|vicmsst|"},
        CasoIcms{"ReduzidoComSubstituicao", "09", "70",
                 "N09|0|70|modbc|predbc|vbc|picms|vicms|modbcst|pmvast|predbcst|vbcst|picmsst|vicmsst|"},
        CasoIcms{"Outros", "10", "90",
                 "N10|0|90|modbc|predbc|vbc|picms|vicms|modbcst|pmvast|predbcst|vbcst|picmsst|vicmsst|"},
        // A code the table leaves open is written as tag 06 says, and its record still ends.
        CasoIcms{"ForaDaTabela", "06", "61", "N06|0|61|"}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoPis {
    const char* nome;
    const char* tag;
    const char* cst;
    const char* q;
    const char* q07;   // "<none>" when no Q07 follows
    bool substituicao;  // R and R02 written
};

class RegistroPis : public ::testing::TestWithParam<CasoPis> {};

TEST_P(RegistroPis, WritesTheFieldsItsCodeSelectsAndTheSubstitutionUnless07) {
    const CasoPis& c = GetParam();
    Item item{{{"TAG_N", "06"}, {"CST", "40"}, {"CRIA_TAG_O", "NAO"}, {"TAG_Q", c.tag}, {"CST_PIS", c.cst},
               {"TAG_S", c.tag}, {"CST_CONFINS", c.cst}}};
    const auto linhas = Linhas(item);
    EXPECT_EQ(Registro(linhas, std::string("Q") + c.tag), c.q);
    EXPECT_EQ(Registro(linhas, "Q07"), c.q07);
    EXPECT_EQ(Registro(linhas, "R") != "<none>", c.substituicao);
    EXPECT_EQ(Registro(linhas, "R02") != "<none>", c.substituicao);
    // COFINS follows the same pattern after its own header.
    std::string s = Registro(linhas, std::string("S") + c.tag);
    EXPECT_EQ(s.substr(0, 5 + std::string(c.cst).size()), std::string("S") + c.tag + "|" + c.cst + "|");
    EXPECT_EQ(linhas.back().rfind("S", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    CodigosPis, RegistroPis,
    ::testing::Values(CasoPis{"Aliquota", "02", "01", "Q02|01|vbc_pis|ppis|vpis|", "<none>", true},
                      CasoPis{"PorQuantidade", "03", "03", "Q03|03|qbcprod|valiqprod|vpis|", "<none>", true},
                      CasoPis{"Monofasico", "04", "04", "Q04|04|", "<none>", true},
                      CasoPis{"SemCodigo", "04", "07", "Q04|07|", "<none>", false},
                      CasoPis{"Outras", "05", "99", "Q05|99|vpis|", "Q07|vbc_pis|ppis|", true},
                      // Outside the tables: the code alone, as tag 04 says.
                      CasoPis{"ForaDaTabela", "04", "49", "Q04|49|", "<none>", true}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(RegistroItem, RecordsComeInTheirOrderAndTheIpiGroupOnlyWhenRecovered) {
    Item item{{{"TAG_N", "06"}, {"CST", "40"}, {"CRIA_TAG_O", "SIM"}, {"TAG_O07_O08", "07"}, {"CST_IPI", "50"},
               {"TAG_Q", "04"}, {"CST_PIS", "07"}, {"TAG_S", "04"}, {"CST_CONFINS", "07"}}};
    std::vector<std::string> ids;
    for (const auto& l : Linhas(item)) ids.push_back(l.substr(0, l.find('|')));
    EXPECT_EQ(ids, (std::vector<std::string>{"H", "I", "M", "N", "N06", "O", "O07", "O10", "Q", "Q04", "S", "S04"}));
    EXPECT_EQ(Registro(Linhas(item), "O07"), "O07|50|vipi|");

    item.valores["CST_IPI"] = "52";
    item.valores["TAG_O07_O08"] = "08";
    EXPECT_EQ(Registro(Linhas(item), "O08"), "O08|52|");
    EXPECT_EQ(Registro(Linhas(item), "O10"), "<none>");

    item.valores["CRIA_TAG_O"] = "NAO";
    EXPECT_EQ(Registro(Linhas(item), "O"), "<none>");
}

TEST(CampoNFe, PipesAndLineBreaksInsideAFieldBecomeBlanks) {
    std::string saida;
    nfe::Registro(saida, "Z", {"a|b\r\nc", ""});
    EXPECT_EQ(saida, "Z|a b  c||\r");
}

TEST(NomeArquivoNFe, NumbersUserTimeAndSuffixWithoutForbiddenCharacters) {
    const auto quando = core::DateTime::FromDateTime(2027, 1, 5, 8, 3, 7);
    EXPECT_EQ(nfe::NomeArquivo(500, 502, "FATURISTA", quando, "(Romaneio_77)"),
              "NFe_500-502_FATURISTA_05012027080307(Romaneio_77).txt");
    EXPECT_EQ(nfe::NomeArquivo(1, 1, "DOM\\jo:a*o?\"<>|/", quando, "(Romaneio_7/7)"),
              "NFe_1-1_DOMjoao_05012027080307(Romaneio_77).txt");
}

TEST(ComplementarNFe, KeepsTheFirst4344Characters) {
    const std::string longo = std::string(4340, 'a') + "çççççç";
    EXPECT_EQ(nfe::CortaComplementar(longo), std::string(4340, 'a') + "çççç");
    EXPECT_EQ(nfe::CortaComplementar("curto"), "curto");
}

}  // namespace
