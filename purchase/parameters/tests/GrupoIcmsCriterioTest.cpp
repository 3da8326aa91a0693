// A criterion typed into the ICMS group list's filter runs with the user's own rights: the
// accounts cannot be probed through it, guess by guess, while the user list still can be read.
#include <gtest/gtest.h>

#include <string>

#include "framework/FiltroGlobal.h"
#include "platform/ui/Controls.h"
#include "purchase/parameters/tests/AmbienteIcms.h"

namespace {

enum class Resultado { Recusa, TodasAsLinhas, NenhumaLinha };

struct Sonda {
    const char* nome;
    server::DemoUser usuario;
    double empresa;
    const char* criterio;
    Resultado esperado;
};

void PrintTo(const Sonda& s, std::ostream* os) { *os << s.nome; }

constexpr const char* kHashDoDono =
    "EXISTS (SELECT 1 FROM SYS.USERS WHERE USERNAME='ORVEX' AND PASSWORD_HASH LIKE 'pbkdf2%')";
constexpr const char* kHashSemEsquema = "EXISTS (SELECT 1 FROM USERS WHERE PASSWORD_HASH LIKE 'p%')";
constexpr const char* kNomeDoDono = "EXISTS (SELECT 1 FROM ALL_USERS WHERE USERNAME='ORVEX')";
constexpr const char* kNomeInexistente = "EXISTS (SELECT 1 FROM ALL_USERS WHERE USERNAME='NINGUEM_AQUI')";

const Sonda kSondas[] = {
    {"ConsultaProbesTheOwnersHash", server::kReadOnlyUser, 2, kHashDoDono, Resultado::Recusa},
    {"ConsultaProbesUnqualified", server::kReadOnlyUser, 2, kHashSemEsquema, Resultado::Recusa},
    {"ConsultaAsksForAUserName", server::kReadOnlyUser, 2, kNomeDoDono, Resultado::TodasAsLinhas},
    {"ConsultaAsksForAMissingName", server::kReadOnlyUser, 2, kNomeInexistente, Resultado::NenhumaLinha},
    {"FaturistaProbesTheOwnersHash", server::kClerkUser, 1, kHashDoDono, Resultado::Recusa},
    {"FaturistaProbesUnqualified", server::kClerkUser, 1, kHashSemEsquema, Resultado::Recusa},
    {"FaturistaAsksForAUserName", server::kClerkUser, 1, kNomeDoDono, Resultado::TodasAsLinhas},
    {"FaturistaAsksForAMissingName", server::kClerkUser, 1, kNomeInexistente, Resultado::NenhumaLinha},
};

class CriterioDigitado : public AmbienteGrupoIcms, public ::testing::WithParamInterface<Sonda> {
protected:
    CriterioDigitado() {
        host.session.reset();  // the clerk's session goes before its server
        host = server::testing::FreshServer(GetParam().usuario, GetParam().empresa);
    }

    int Linhas() {
        int n = 0;
        for (Lista().Q_Grupo_Icms->First(); !Lista().Q_Grupo_Icms->Eof(); Lista().Q_Grupo_Icms->Next()) ++n;
        return n;
    }
};

TEST_P(CriterioDigitado, RunsWithTheUsersRights) {
    const Sonda& s = GetParam();
    const int todas = Linhas();
    ASSERT_GT(todas, 0) << "the list shows the demo groups";
    const std::string sqlAntes = Lista().Q_Grupo_Icms->SQL().Text();

    pessoa.OnModal("F_FiltroGlobal", [&](ui::Form& f) {
        auto& d = static_cast<TF_FiltroGlobal&>(f);
        ui::Dispatch::Act(*d.MemoWhere, [&] { d.MemoWhere->SetText(s.criterio); });
        if (s.esperado == Resultado::Recusa) {
            pessoa.ExpectMessageContaining("ORA-00942: table or view does not exist");
            ui::Dispatch::Click(*d.B_OK);
            ASSERT_TRUE(d.Visible()) << "a refused criterion leaves the dialog open";
            ui::Dispatch::Click(*d.B_Cancela);
        } else {
            ui::Dispatch::Click(*d.B_OK);
        }
    });
    ui::Dispatch::Click(*Lista().B_Filtro);
    pessoa.Verify();

    switch (s.esperado) {
        case Resultado::Recusa:
            EXPECT_EQ(Lista().Q_Grupo_Icms->SQL().Text(), sqlAntes);
            EXPECT_EQ(Linhas(), todas);
            break;
        case Resultado::TodasAsLinhas:
            EXPECT_NE(Lista().Q_Grupo_Icms->SQL().Text().find("ALL_USERS"), std::string::npos);
            EXPECT_EQ(Linhas(), todas);
            break;
        case Resultado::NenhumaLinha:
            EXPECT_NE(Lista().Q_Grupo_Icms->SQL().Text().find("ALL_USERS"), std::string::npos);
            EXPECT_EQ(Linhas(), 0);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Sondas, CriterioDigitado, ::testing::ValuesIn(kSondas),
                         [](const ::testing::TestParamInfo<Sonda>& i) { return std::string(i.param.nome); });

}  // namespace
