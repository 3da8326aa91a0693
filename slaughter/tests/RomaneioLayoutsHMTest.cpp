// The romaneio report designs "LAYOUT_H" and "LAYOUT_M" of lot 3702 (oxen of 112.5 + 113 kg in
// class 3702, 131 + 131.5 kg in class 3703 and 96 + 97.5 kg in class 3701, a cow of 88 + 88.5 kg
// in class 3704), asserted on the pages the viewer shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Preview.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/print/Document.h"
#include "platform/print/Preview.h"
#include "platform/ui/Dispatch.h"
#include "slaughter/Romaneio.h"

namespace romaneio_layouts_hm_test {

std::vector<std::string> TextosDe(const print::Document& d, const std::string& elemento) {
    std::vector<std::string> t;
    for (const auto& p : d.Pages)
        for (const auto& i : p.items)
            if (const auto* x = std::get_if<print::TextItem>(&i); x && x->name == elemento) t.push_back(x->text);
    return t;
}

using Textos = std::vector<std::string>;

class RomaneioLayoutHM : public ModuloCarregadoTest {
protected:
    void Layout(const std::string& valor) {
        Sql("UPDATE ORVEX.CONFIG_ORVEX SET LAYOUT_ROMANEIO_ORDEM_COMPRA = '" + valor + "'");
        Sql("COMMIT");
    }
    print::Document Visualiza(double lote = 3702) {
        print::Document d;
        bool visto = false;
        pessoa.OnModal("TF_Preview", [&](ui::Form& f) {
            visto = true;
            d = dynamic_cast<TF_Preview&>(f).Modelo()->GetDocument();
            ui::Dispatch::CloseWindow(f);
        });
        abate::ImprimeRomaneioLote(lote);
        pessoa.Verify();
        EXPECT_TRUE(visto);
        return d;
    }
};

TEST_F(RomaneioLayoutHM, LayoutHNumbersTheBandsAndSumsTheLot) {
    Layout("layout_h");  // the configured value's case does not matter
    const print::Document d = Visualiza();
    EXPECT_EQ(TextosDe(d, "detSEQBANDA1"), (Textos{"0001", "0003", "0005", "0007"}));
    EXPECT_EQ(TextosDe(d, "detSEQBANDA2"), (Textos{"0002", "0004", "0006", "0008"}));
    EXPECT_EQ(TextosDe(d, "detPESO"), (Textos{"112,50", "131,00", "96,00", "88,00"}));
    EXPECT_EQ(TextosDe(d, "detTOTAL"), (Textos{"225,50", "262,50", "193,50", "176,50"}));
    // a class without an upper bound prints 0 as its end
    EXPECT_EQ(TextosDe(d, "detPESO_FINAL"), (Textos{"260,00", "0,00", "200,00", "180,00"}));
    EXPECT_EQ(TextosDe(d, "SOMA_TOTAL"), Textos{"858,00"});
    EXPECT_EQ(TextosDe(d, "QUANTIDADE_CABECA"), Textos{"4"});
    EXPECT_EQ(TextosDe(d, "NUMERO_LOTE"), Textos{"4"});
    // the oxen's 681.5 kg over three head, the cow's alone
    EXPECT_EQ(TextosDe(d, "ppResumo2MEDIA"), (Textos{"227,17", "176,50"}));
    EXPECT_EQ(TextosDe(d, "lblUsuario"), Textos{"Usuário: FATURISTA"});
}

struct CasoBanda {
    const char* nome;
    int porBanda;
    Textos quantidades, pesos;
};

class ResumoPorBanda : public RomaneioLayoutHM, public ::testing::WithParamInterface<CasoBanda> {};

TEST_P(ResumoPorBanda, CountsEachHalfUnderItsOwnTypificationWhenThePlantSaysSo) {
    const CasoBanda& c = GetParam();
    Sql("INSERT INTO ORVEX_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, SIGLA) VALUES (3790, 'Contusão', 'Z')");
    Sql("UPDATE ORVEX_PEC.CARCACA_PESAGEM SET ID_TIPIFICACAO_GADO_B = 3790 WHERE ID_CARCACA_PESAGEM = 3702");
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET UTILIZA_DESCLASSIFICACAO_BANDA = " + std::to_string(c.porBanda) +
        " WHERE CODIGO_EMPRESA = 1");
    Sql("COMMIT");
    Layout("LAYOUT_H");
    const print::Document d = Visualiza();
    EXPECT_EQ(TextosDe(d, "ppResumoQUANTIDADE"), c.quantidades);
    EXPECT_EQ(TextosDe(d, "ppResumoPESO"), c.pesos);
    EXPECT_EQ(TextosDe(d, "gerPESO_TOTAL"), Textos{"858,00"});
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ResumoPorBanda,
    // by typification mark ("N" before "Z"), then the heavier class first
    ::testing::Values(CasoBanda{"WholeCarcasses", 0, {"1", "1", "1", "1"}, {"262,50", "225,50", "193,50", "176,50"}},
                      CasoBanda{"HalfCarcasses", 1, {"0,5", "1", "1", "1", "0,5"},
                                {"131,00", "225,50", "193,50", "176,50", "131,50"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(RomaneioLayoutHM, LayoutMWeighsInArrobasAndAddsTheSanitarySlaughters) {
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET PESO_MORTO = 1 WHERE ID_ORDEM_COMPRA_GADO = 1002");
    Sql("INSERT INTO ORVEX_PEC.ABATE_SANITARIO (ID_ABATE_SANITARIO, ID_LOTE_ABATE, ID_ESPECIE_GADO, PESO_MEDIO) "
        "VALUES (3790, 3702, 2, 180)");
    Sql("COMMIT");
    Layout("LAYOUT_M");
    const print::Document d = Visualiza();
    // each weight / 15, cut at 4 places and rounded to 3
    EXPECT_EQ(TextosDe(d, "detPESO_ARROBA"), (Textos{"7,500", "8,733", "6,400", "5,867"}));
    EXPECT_EQ(TextosDe(d, "detPESO_ARROBA2"), (Textos{"7,533", "8,767", "6,500", "5,900"}));
    EXPECT_EQ(TextosDe(d, "detTOTAL_ARROBA"), (Textos{"15,033", "17,500", "12,900", "11,767"}));
    EXPECT_EQ(TextosDe(d, "QUANTIDADE_CABECA"), Textos{"0004.0"});
    EXPECT_EQ(TextosDe(d, "ppEspeciesESPECIE"), (Textos{"Boi", "Vaca"}));
    // the lot's sanitary slaughters count a head each: the demo's ox and this cow
    EXPECT_EQ(TextosDe(d, "ppEspeciesCABECAS"), (Textos{"0004.0", "0002.0"}));
    EXPECT_EQ(TextosDe(d, "ppEspeciesTotalCABECAS_TOTAL"), Textos{"0006.0"});
    // 225.5 / 15 x 310 and 262.5 / 15 x 310
    EXPECT_EQ(TextosDe(d, "ppValoresTotalTOTAL_ROMANEIO"), Textos{"10.085,33"});
    // nothing condemned: the zeros stand for the totals
    EXPECT_EQ(TextosDe(d, "lblCondenadosQtd"), Textos{"0"});
    EXPECT_EQ(TextosDe(d, "lblCondenadosPeso"), Textos{"0,0"});
    EXPECT_TRUE(TextosDe(d, "ppCondenadosTotalTOTAL_QUANTIDADE").empty());
}

TEST_F(RomaneioLayoutHM, LayoutMBreaksEachSpeciesDownByClassTypificationAndQuality) {
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET PESO_MORTO = 1 WHERE ID_ORDEM_COMPRA_GADO = 1002");
    Sql("COMMIT");
    Layout("LAYOUT_M");
    const print::Document d = Visualiza();
    // the oxen's two priced classes, lightest first, each valued in arrobas; the cow has no price row
    EXPECT_EQ(TextosDe(d, "ppClassificacaoTitulo"), Textos{"Class"});
    EXPECT_EQ(TextosDe(d, "ppClassificacaoDESCRICAO0"), Textos{"Boi de 200,5 a 260 kg"});
    EXPECT_EQ(TextosDe(d, "ppClassificacaoDESCRICAO1"), Textos{"Boi acima de 260 kg"});
    EXPECT_EQ(TextosDe(d, "ppClassificacaoVALOR0"), Textos{"310,00"});
    EXPECT_EQ(TextosDe(d, "ppClassificacaoTOTAL0"), Textos{"4.660,33"});
    EXPECT_EQ(TextosDe(d, "ppClassificacaoTOTAL1"), Textos{"5.425,00"});
    // half carcasses of 0.5 head each, the second ox's B half under its bruise, and the
    // sanitary slaughter (bruised, lean, 210 kg) as a whole head; then the cow's
    EXPECT_EQ(TextosDe(d, "ppTipificacaoDESCRICAO0"), (Textos{"Abate normal", "Abate normal"}));
    EXPECT_EQ(TextosDe(d, "ppTipificacaoCABECAS0"), (Textos{"2,5", "1,0"}));
    EXPECT_EQ(TextosDe(d, "ppTipificacaoPESO0"), (Textos{"550,00", "176,50"}));
    EXPECT_EQ(TextosDe(d, "ppTipificacaoDESCRICAO1"), Textos{"Contusão"});
    EXPECT_EQ(TextosDe(d, "ppTipificacaoCABECAS1"), Textos{"1,5"});
    EXPECT_EQ(TextosDe(d, "ppTipificacaoPESO1"), Textos{"341,50"});
    EXPECT_EQ(TextosDe(d, "ppQualidadeDESCRICAO0"), (Textos{"Acabamento escasso", "Normal"}));
    EXPECT_EQ(TextosDe(d, "ppQualidadeDESCRICAO1"), Textos{"Magra"});
    EXPECT_EQ(TextosDe(d, "ppQualidadePESO2"), Textos{"488,00"});
    EXPECT_EQ(TextosDe(d, "ppQualidadeMEDIA2"), Textos{"244,00"});
}

// Twenty more priced classes of the oxen: every class prints, one line under the other, and
// the typifications follow the last of them.
TEST_F(RomaneioLayoutHM, LayoutMPrintsEveryClassOfASpecies) {
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET PESO_MORTO = 1 WHERE ID_ORDEM_COMPRA_GADO = 1002");
    for (int i = 1; i <= 20; ++i) {
        const std::string id = std::to_string(27700 + i), n = (i < 10 ? "0" : "") + std::to_string(i);
        Sql("INSERT INTO ORVEX_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, DESCRICAO, ID_ESPECIE_GADO, "
            "CODIGO_EMPRESA, PESO_INICIAL, PESO_FINAL, RENEGOCIAR, ATIVO) VALUES (" + id + ", 'Classe " + n + "', 1, 1, " +
            std::to_string(1000 + i) + ", 9999, 0, 1)");
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_TIPIFICACAO_GADO, "
            "ID_ESPECIE_GADO, QUANTIDADE, PESO, PESO_LIQUIDO, VALOR_UNITARIO, ID_CLASSIFICACAO_PESAGEM, TIPO_PESO) "
            "VALUES (" + id + ", 3702, 54, 1, 1, 150, 150, 300, " + id + ", 'M')");
    }
    Sql("COMMIT");
    Layout("LAYOUT_M");
    const print::Document d = Visualiza();
    // the demo's two classes first, then the new ones by their starting weight
    Textos classes = {"Boi de 200,5 a 260 kg", "Boi acima de 260 kg"};
    for (int i = 1; i <= 20; ++i) classes.push_back("Classe " + std::string(i < 10 ? "0" : "") + std::to_string(i));
    std::vector<const print::TextItem*> linhas;
    for (size_t i = 0; i < classes.size(); ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(TextosDe(d, "ppClassificacaoDESCRICAO" + n), Textos{classes[i]});
        // 150 kg / 15 at 300 the arroba
        if (i >= 2) {
            EXPECT_EQ(TextosDe(d, "ppClassificacaoTOTAL" + n), Textos{"3.000,00"});
        }
        for (const auto& p : d.Pages)
            if (const print::TextItem* t = p.FindText("ppClassificacaoDESCRICAO" + n)) linhas.push_back(t);
    }
    ASSERT_EQ(linhas.size(), 22u);
    for (size_t i = 1; i < linhas.size(); ++i) EXPECT_NEAR(linhas[i]->y - linhas[i - 1]->y, 3.5, 1e-9) << i;
    // the oxen's typifications come 4 mm under their last class
    const print::TextItem* tipificacao = d.Pages[0].FindText("ppTipificacaoTitulo");
    ASSERT_NE(tipificacao, nullptr);
    EXPECT_NEAR(tipificacao->y - linhas.back()->y, 4, 1e-9);
}

TEST_F(RomaneioLayoutHM, LayoutMListsTheRenderedCarcassesApart) {
    Sql("INSERT INTO ORVEX_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, GRAXARIA) VALUES (3791, 'Graxaria', 1)");
    Sql("UPDATE ORVEX_PEC.CARCACA_PESAGEM SET ID_TIPIFICACAO_GADO = 3791 WHERE ID_CARCACA_PESAGEM = 3702");
    Sql("COMMIT");
    Layout("LAYOUT_M");
    const print::Document d = Visualiza();
    EXPECT_EQ(TextosDe(d, "ppCondenadosTIPIFICACAO"), Textos{"Graxaria"});
    EXPECT_EQ(TextosDe(d, "ppCondenadosTotalTOTAL_PESO"), Textos{"262,50"});
    EXPECT_TRUE(TextosDe(d, "lblCondenadosQtd").empty());
}

TEST_F(RomaneioLayoutHM, BothLayoutsSayThereIsNothingForALotWithoutWeighings) {
    for (const char* layout : {"LAYOUT_H", "LAYOUT_M"}) {
        SCOPED_TRACE(layout);
        Layout(layout);
        pessoa.ExpectMessage("Não há dados para impressão do relatório!");
        abate::ImprimeRomaneioLote(3701);
        pessoa.Verify();
    }
}

}  // namespace
