// Carcass weighings generated for a lot on the demo server through the weighing window, with a
// scripted random source.
#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Random.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "slaughter/GeraPesagemCarcaca.h"

namespace {

enum class ModoPesagem { Acrescenta, Sobrepoe };

struct SorteioCase {
    const char* name;
    double media;
    std::deque<uint32_t> sorteios;
    double peso1;
    double peso2;
};
void PrintTo(const SorteioCase& c, std::ostream* os) { *os << c.name; }

class SorteioLados : public ModuloCarregadoTest, public ::testing::WithParamInterface<SorteioCase> {};

TEST_P(SorteioLados, GivesBothSidesOnWholeOrHalfKilos) {
    core::ScriptedRandom fonte(GetParam().sorteios);
    core::ScopedRandom escopo(fonte);
    auto* j = ui::Create<TF_GeraPesagemCarcaca>(&ModuleApplication());
    j->NumEdit1->SetValue(5);
    j->NumEdit3->SetValue(1);
    j->NumEdit2->SetValue(GetParam().media);
    j->IniciaValores();
    double peso1 = 0;
    double peso2 = 0;
    j->SorteiaPesos(peso1, peso2);
    EXPECT_DOUBLE_EQ(peso1, GetParam().peso1);
    EXPECT_DOUBLE_EQ(peso2, GetParam().peso2);
    EXPECT_DOUBLE_EQ(j->ValorRandomico, static_cast<double>(GetParam().sorteios.back())) << "the last draw is kept";
    j->Free();
}

INSTANTIATE_TEST_SUITE_P(
    Media, SorteioLados,
    ::testing::Values(SorteioCase{"HalfThenAboveHalf", 100, {155, 37}, 95.5, 96.0},
                      SorteioCase{"LowestDraws", 100, {0, 0}, 80.0, 80.0},
                      SorteioCase{"HighestFirstDraw", 100, {359, 0}, 116.0, 116.0},
                      SorteioCase{"FractionBelowHalf", 120, {12, 0}, 97.5, 97.5},
                      SorteioCase{"SecondSideOnePercentUp", 100, {0, 79}, 80.0, 81.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct MeioQuiloCase {
    const char* name;
    double peso;
    double arredondado;
};
void PrintTo(const MeioQuiloCase& c, std::ostream* os) { *os << c.name; }

class MeioQuilo : public ::testing::TestWithParam<MeioQuiloCase> {};

TEST_P(MeioQuilo, NeverGoesBelowTheWeight) { EXPECT_DOUBLE_EQ(abate::MeioQuilo(GetParam().peso), GetParam().arredondado); }

INSTANTIATE_TEST_SUITE_P(Pesos, MeioQuilo,
                         ::testing::Values(MeioQuiloCase{"Whole", 80, 80}, MeioQuiloCase{"ExactHalf", 95.5, 95.5},
                                           MeioQuiloCase{"JustAboveWhole", 95.2, 95.5},
                                           MeioQuiloCase{"AboveHalf", 95.87, 96},
                                           MeioQuiloCase{"JustAboveHalf", 115.51, 116}),
                         [](const auto& info) { return std::string(info.param.name); });

// Lots of a test hang on demo order 1002, keys 3790 and up; their rows take ids below the
// sequence's, so the older rows come first. Runs go through the window as a clerk answers it.
class GeracaoPesagem : public ModuloCarregadoTest {
protected:
    void TearDown() override {
        if (janela_) janela_->Free();
        janela_ = nullptr;
        ModuloCarregadoTest::TearDown();
    }
    TF_GeraPesagemCarcaca& Janela(double lote) {
        if (!janela_) janela_ = ui::Create<TF_GeraPesagemCarcaca>(&ModuleApplication());
        janela_->MostraLote(lote);
        janela_->Show();
        return *janela_;
    }
    void NovoLote(double id, int prevista) {
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, QUANTIDADE_PREVISTA) VALUES (" +
            std::to_string(static_cast<int>(id)) + ", 1002, " + std::to_string(prevista) + ")");
    }
    // A row weighed at the scale (ORIGEM 'B') or generated ('M'), sides numbered n*2-1 and n*2.
    void Pesagem(double lote, int n, const char* origem = "B", double especie = 1, int modificado = 0) {
        Sql("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, CARCACA2, PESO1, PESO2, "
            "ID_QUALIDADE_CARCACA, ID_ESPECIE_GADO, ORIGEM, MODIFICADO) VALUES (" +
            std::to_string((static_cast<int>(lote) - 3700) * 100 + n) + ", " + std::to_string(static_cast<int>(lote)) + ", " +
            std::to_string(n * 2 - 1) + ", " + std::to_string(n * 2) + ", 150, 150, 24, " +
            std::to_string(static_cast<int>(especie)) + ", '" + origem + "', " + std::to_string(modificado) + ")");
    }
    // ID, CARCACA1, CARCACA2, PESO1, PESO2, quality, class, ORIGEM of a lot, oldest first.
    std::vector<std::vector<core::Variant>> Linhas(double lote) {
        return Sql("SELECT ID_CARCACA_PESAGEM, CARCACA1, CARCACA2, PESO1, PESO2, ID_QUALIDADE_CARCACA, "
                   "ID_CLASSIFICACAO_PESAGEM, ORIGEM FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = " +
                   std::to_string(static_cast<int>(lote)) + " ORDER BY ID_CARCACA_PESAGEM")
            .rows;
    }
    std::vector<int> Numeros(double lote) {
        std::vector<int> n;
        for (const auto& l : Linhas(lote)) {
            n.push_back(static_cast<int>(l[1].AsInteger()));
            n.push_back(static_cast<int>(l[2].AsInteger()));
        }
        return n;
    }
    std::vector<int64_t> Ids(double lote) {
        std::vector<int64_t> ids;
        for (const auto& l : Linhas(lote)) ids.push_back(l[0].AsInteger());
        return ids;
    }
    void Digita(TF_GeraPesagemCarcaca& j, int cabecas, double especie, double media) {
        j.NumEdit1->SetValue(cabecas);
        j.NumEdit3->SetValue(especie);
        j.NumEdit2->SetValue(media);
    }
    // Execute on the lot, answering Yes to generating and the mode to the overwrite question
    // (asked only of a lot with weighings); the run ends in success or in the limit's refusal.
    void Gera(double lote, int cabecas, double especie, double media, ModoPesagem modo, bool cabe = true) {
        const bool temPesagens = !Linhas(lote).empty();
        auto& j = Janela(lote);
        Digita(j, cabecas, especie, media);
        pessoa.ExpectMessage("Deseja Gerar Pesagens para o Lote selecionado?", ui::mrYes);
        if (temPesagens)
            pessoa.ExpectMessage("Já existem Pesagens para o Lote selecionado, deseja substituí-las?",
                                 modo == ModoPesagem::Sobrepoe ? ui::mrYes : ui::mrNo);
        pessoa.ExpectMessage(cabe ? "Processamento Concluído com Sucesso! "
                                  : "Valor ultrapassa a Quantidade de Cabeças existente no Lote!");
        ui::Dispatch::Click(*j.B_Sair);
        pessoa.Verify();
    }
    // Desfazer for the species with the head count given, in a window opened anew.
    void Desfaz(double lote, double especie, int cabecas) {
        if (janela_) janela_->Free();
        janela_ = nullptr;
        auto& j = Janela(lote);
        Digita(j, cabecas, especie, 100);
        pessoa.ExpectMessage("Deseja Desfazer o Processo? ", ui::mrYes);
        pessoa.ExpectMessage("Processamento Concluído com Sucesso! ");
        ui::Dispatch::Click(*j.SpeedButton2);
        pessoa.Verify();
        EXPECT_FALSE(j.SpeedButton2->Enabled());
    }

    core::ScriptedRandom fonte{{155, 37}};
    core::ScopedRandom escopoSorteio{fonte};
    TF_GeraPesagemCarcaca* janela_ = nullptr;
};

TEST_F(GeracaoPesagem, OneHeadTakesTheAverageOnBothSidesAndTheClassOfTwice) {
    NovoLote(3790, 5);
    Gera(3790, 1, 1, 100, ModoPesagem::Acrescenta);
    const auto l = Linhas(3790);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0][1].AsInteger(), 1);
    EXPECT_EQ(l[0][2].AsInteger(), 2);
    EXPECT_DOUBLE_EQ(l[0][3].AsFloat(), 100);
    EXPECT_DOUBLE_EQ(l[0][4].AsFloat(), 100);
    EXPECT_EQ(l[0][6].AsInteger(), 3701) << "class of 200 kg";
    EXPECT_EQ(l[0][7].AsString(), "M");
    EXPECT_EQ(Valor("SELECT ID_TIPIFICACAO_GADO FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 3790").AsInteger(), 54);
}

TEST_F(GeracaoPesagem, OneHeadOverwrittenIsDrawnLikeAnyOther) {
    NovoLote(3790, 5);
    Pesagem(3790, 1);
    Gera(3790, 1, 1, 100, ModoPesagem::Sobrepoe);
    const auto l = Linhas(3790);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_DOUBLE_EQ(l[0][3].AsFloat(), 95.5);
    EXPECT_DOUBLE_EQ(l[0][4].AsFloat(), 96.0);
    EXPECT_EQ(l[0][6].AsInteger(), 3701) << "class of 191.5 kg";
}

// One head takes the average on both sides, so its class is the one of twice the average.
struct ClasseCase {
    const char* name;
    double total;
    double especie;
    double classe;
};
void PrintTo(const ClasseCase& c, std::ostream* os) { *os << c.name; }

class ClassePesagem : public GeracaoPesagem, public ::testing::WithParamInterface<ClasseCase> {};

TEST_P(ClassePesagem, IsTheActiveClassHoldingTheTotal) {
    NovoLote(3790, 5);
    Gera(3790, 1, GetParam().especie, GetParam().total / 2, ModoPesagem::Acrescenta);
    const auto l = Linhas(3790);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0][6].AsFloat(), GetParam().classe);
}

INSTANTIATE_TEST_SUITE_P(
    Demo, ClassePesagem,
    ::testing::Values(ClasseCase{"InsideTheFirstRange", 191.5, 1, 3701}, ClasseCase{"OnTheUpperBound", 200, 1, 3701},
                      ClasseCase{"OnTheLowerBound", 200.5, 1, 3702}, ClasseCase{"OtherSpecies", 191.5, 2, 3705},
                      ClasseCase{"SpeciesWithoutClasses", 191.5, 3, 0},
                      ClasseCase{"OnlyAnInactiveClassHolds", 10500, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The numbers and rows a run leaves on a lot that already holds some.
struct NumeracaoCase {
    const char* name;
    int prevista;
    int existentes;
    int cabecas;
    ModoPesagem modo;
    bool cabe;
    std::vector<int> numeros;  // both sides of each row, oldest first, after the run
    int reescritas;            // oldest rows rewritten in place (ORIGEM stays)
};
void PrintTo(const NumeracaoCase& c, std::ostream* os) { *os << c.name; }

std::vector<int> Ate(int ultimo, int primeiro = 1) {
    std::vector<int> v;
    for (int n = primeiro; n <= ultimo; ++n) v.push_back(n);
    return v;
}

class NumeracaoPesagem : public GeracaoPesagem, public ::testing::WithParamInterface<NumeracaoCase> {};

TEST_P(NumeracaoPesagem, NumbersTheSidesAndKeepsTheLotWithinItsHeads) {
    const NumeracaoCase& c = GetParam();
    NovoLote(3791, c.prevista);
    for (int n = 1; n <= c.existentes; ++n) Pesagem(3791, n);
    Gera(3791, c.cabecas, 1, 100, c.modo, c.cabe);
    if (!c.cabe) {
        EXPECT_EQ(Numeros(3791), Ate(c.existentes * 2)) << "a refused run writes nothing";
        return;
    }
    EXPECT_EQ(Numeros(3791), c.numeros);
    const auto l = Linhas(3791);
    for (int i = 0; i < c.existentes; ++i) {
        const auto& linha = l[static_cast<size_t>(i)];
        EXPECT_EQ(linha[0].AsInteger(), 9100 + i + 1) << "the old rows keep their ids";
        EXPECT_EQ(linha[7].AsString(), "B") << "an overwrite keeps the row's origin";
        EXPECT_DOUBLE_EQ(linha[3].AsFloat(), i < c.reescritas ? 95.5 : 150) << "row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lotes, NumeracaoPesagem,
    ::testing::Values(
        NumeracaoCase{"OverwriteThreeOfTenRewritesTheOldest", 20, 10, 3, ModoPesagem::Sobrepoe, true, Ate(20), 3},
        NumeracaoCase{"AppendThreeToTenGoesOnAfterTheLast", 20, 10, 3, ModoPesagem::Acrescenta, true, Ate(26), 0},
        NumeracaoCase{"AppendBeyondTheExpectedHeadsIsRefused", 12, 4, 10, ModoPesagem::Acrescenta, false, {}, 0},
        NumeracaoCase{"OverwriteOfMoreHeadsThanRowsInsertsTheRest", 16, 4, 10, ModoPesagem::Sobrepoe, true, Ate(20), 4},
        // ten heads over four rows count 10 + 6 against the lot's twelve
        NumeracaoCase{"OverwriteOfTenHeadsOnFourRowsOfTwelveIsRefused", 12, 4, 10, ModoPesagem::Sobrepoe, false, {}, 0},
        NumeracaoCase{"OverwriteBeyondTheExpectedHeadsIsRefused", 8, 4, 10, ModoPesagem::Sobrepoe, false, {}, 0},
        NumeracaoCase{"AppendUpToTheExpectedHeads", 12, 4, 8, ModoPesagem::Acrescenta, true, Ate(24), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeracaoPesagem, TenHeadsOfTheEmptyDemoLotGiveThreeOtherQualitiesToTheLightest) {
    core::ScriptedRandom varios({3, 0, 200, 7, 90, 1, 310, 5, 40, 2, 150, 3, 20, 0, 260, 9, 330, 4, 100, 6});
    core::ScopedRandom escopo(varios);
    Gera(3701, 10, 1, 120, ModoPesagem::Acrescenta);
    EXPECT_EQ(Numeros(3701), Ate(20));
    const auto porPeso = Sql("SELECT ID_QUALIDADE_CARCACA FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 3701 "
                             "ORDER BY PESO2, ID_CARCACA_PESAGEM")
                             .rows;
    ASSERT_EQ(porPeso.size(), 10u);
    std::vector<int64_t> qualidades;
    for (const auto& r : porPeso) qualidades.push_back(r[0].AsInteger());
    EXPECT_EQ(qualidades, (std::vector<int64_t>{1, 2, 3701, 24, 24, 24, 24, 24, 24, 24}))
        << "the lightest three take the other qualities in turn";
}

TEST_F(GeracaoPesagem, ThreeHeadsChangeNoQuality) {
    NovoLote(3790, 5);
    Gera(3790, 3, 1, 100, ModoPesagem::Acrescenta);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 3790 AND "
                    "ID_QUALIDADE_CARCACA = 24")
                  .AsInteger(),
              3);
}

TEST_F(GeracaoPesagem, AFailedRunLeavesNoRowOfIt) {
    NovoLote(3790, 5);
    // the second head's id is taken already
    const int64_t proximo = Valor("SELECT ORVEX_PEC.SQ_CARCACA_PESAGEM.NEXTVAL FROM DUAL").AsInteger() + 2;
    Sql("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE) VALUES (" + std::to_string(proximo) +
        ", 3702)");
    auto& j = Janela(3790);
    Digita(j, 3, 1, 100);
    pessoa.ExpectMessage("Deseja Gerar Pesagens para o Lote selecionado?", ui::mrYes);
    bool erro = false;
    pessoa.OnModal("F_Erro", [&](ui::Form& f) {
        erro = true;
        ui::Dispatch::CloseWindow(f);
    });
    ui::Dispatch::Click(*j.B_Sair);
    pessoa.Verify();
    EXPECT_TRUE(erro) << "the failure is reported, not success";
    EXPECT_TRUE(Linhas(3790).empty());
}

TEST_F(GeracaoPesagem, UndoDeletesOnlyGeneratedRowsLeftAsGeneratedNewestFirst) {
    NovoLote(3790, 10);
    Pesagem(3790, 1, "B");
    Pesagem(3790, 2, "M");
    Pesagem(3790, 3, "M", 1, 1);
    Pesagem(3790, 4, "M");
    Pesagem(3790, 5, "M", 2);
    Pesagem(3790, 6, "M");
    Desfaz(3790, 1, 2);
    EXPECT_EQ(Ids(3790), (std::vector<int64_t>{9001, 9002, 9003, 9005})) << "the two newest generated ones went";
    Desfaz(3790, 1, 5);
    EXPECT_EQ(Ids(3790), (std::vector<int64_t>{9001, 9003, 9005}))
        << "five asked, the one generated row of the species left went; the scale weighing and the changed row stay";
}

TEST_F(GeracaoPesagem, StartOfSlaughterIsStoredOnlyWhenMissing) {
    auto& j = Janela(3701);
    Digita(j, 10, 1, 120);
    for (const char* inicio : {"14/12/2026 06:30", "15/12/2026 07:45"}) {
        j.AdrockDateTimeEdit1->SetText(inicio);
        pessoa.ExpectMessage("Deseja Gerar Pesagens para o Lote selecionado?", ui::mrNo);
        ui::Dispatch::Click(*j.B_Sair);
        pessoa.Verify();
    }
    EXPECT_EQ(Valor("SELECT TO_CHAR(DATA_INICIO, 'DD/MM/YYYY HH24:MI') FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 3701")
                  .AsString(),
              "14/12/2026 06:30");
}

}  // namespace
