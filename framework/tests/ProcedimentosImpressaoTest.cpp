#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/EstadoModulo.h"
#include "framework/ProcedimentosImpressao.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace {

using Registro = ProcedimentosImpressao<ui::Form*&, double>;
const char* const kFalha = "Não foi possível executar a impressão da(s) nota(s)!";

struct CasoNome {
    const char* nome;
    core::Variant configurado;  // the configuration column as read
    bool chama;
};

class NomesImpressao : public ModuloCarregadoTest, public ::testing::WithParamInterface<CasoNome> {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        Registro::Modulo().Registra("EX_IMPRIME_NOTA_TESTE", [this](ui::Form*& janela, double sequencial) {
            chamadas.push_back(sequencial);
            recebida = janela;
        });
    }
    void TearDown() override {
        Registro::Modulo().Remove("EX_IMPRIME_NOTA_TESTE");
        ModuloCarregadoTest::TearDown();
    }
    std::vector<double> chamadas;
    ui::Form* recebida = nullptr;
};

TEST_P(NomesImpressao, OnlyTheExactNameRunsAndAnyOtherShowsTheSiteMessage) {
    const auto& c = GetParam();
    ui::Form* janela = ui::Create<ui::Form>(&ModuleApplication());
    if (!c.chama) pessoa.ExpectMessage(kFalha, ui::mrOk);
    const bool feito =
        Registro::Modulo().Executa(NomeProcedimentoConfigurado(c.configurado), kFalha, janela, 4321.0);
    EXPECT_EQ(feito, c.chama);
    if (c.chama) {
        EXPECT_EQ(chamadas, std::vector<double>{4321.0});
        EXPECT_EQ(recebida, janela);
    } else {
        EXPECT_TRUE(chamadas.empty());
    }
    pessoa.Verify();
    janela->Free();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NomesImpressao,
    ::testing::Values(CasoNome{"Exact", "EX_IMPRIME_NOTA_TESTE", true},
                      CasoNome{"BlanksAroundAreTrimmed", "  EX_IMPRIME_NOTA_TESTE ", true},
                      CasoNome{"NullIsEmpty", core::Variant(), false}, CasoNome{"OnlyBlanks", "   ", false},
                      CasoNome{"OtherLetterCase", "ex_imprime_nota_teste", false},
                      CasoNome{"PrefixOfAName", "EX_IMPRIME_NOTA", false},
                      CasoNome{"LibraryPathIsNeverLoaded", "/lib/x86_64-linux-gnu/libc.so.6", false},
                      CasoNome{"LibraryAndEntryIsNeverLoaded", "libc.so.6:abort", false}),
    [](const ::testing::TestParamInfo<CasoNome>& info) { return std::string(info.param.nome); });

TEST_F(NomesImpressao, UnresolvedNameRaisesErroCarregandoDllWithItsText) {
    ui::Form* janela = nullptr;
    try {
        Registro::Modulo().Chama("", janela, 1.0);
        ADD_FAILURE() << "an empty name was resolved";
    } catch (const ErroCarregandoDll& e) {
        EXPECT_EQ(e.Message(), "erro tratado");
    }
    EXPECT_THROW(Registro::Modulo().Chama("EX_IMPRIME_NOTA_TESTE ", janela, 1.0), ErroCarregandoDll);
    EXPECT_TRUE(chamadas.empty());
}

// A failure inside the procedure is the procedure's, not a missing one: it is not reported here.
TEST_F(NomesImpressao, WhatTheProcedureRaisesPassesOn) {
    Registro::Modulo().Registra("EX_FALHA", [](ui::Form*&, double) { throw core::Exception("sem papel"); });
    ui::Form* janela = nullptr;
    EXPECT_THROW(Registro::Modulo().Executa("EX_FALHA", kFalha, janela, 1.0), core::Exception);
    Registro::Modulo().Remove("EX_FALHA");
    pessoa.Verify();
}

}  // namespace
