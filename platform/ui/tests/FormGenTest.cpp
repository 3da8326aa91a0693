// The members, bindings and handler tables generated from a description: one member of the
// form's own class per component it declares (none for what it inherits), bound after the
// load, and a binding that names the component it misses.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/tests/Gerado.form.h"
#include "platform/ui/tests/GeradoDerivado.form.h"

namespace {

using MembrosGerado = forms::GeradoMembers;
using MembrosGeradoDerivado = forms::GeradoDerivadoMembers;

static_assert(std::is_same_v<decltype(MembrosGerado::Painel), ui::Panel*>);
static_assert(std::is_same_v<decltype(MembrosGerado::B_Grava), ui::SpeedButton*>);
static_assert(std::is_same_v<decltype(MembrosGerado::E_Codigo), ui::DBEdit*>);
static_assert(std::is_same_v<decltype(MembrosGerado::Q_Pessoa), db::Query*>);
static_assert(std::is_same_v<decltype(MembrosGerado::U_Pessoa), db::UpdateSql*>);
static_assert(std::is_same_v<decltype(MembrosGerado::DS_Pessoa), db::DataSource*>);
static_assert(std::is_same_v<decltype(MembrosGerado::CDS_Lista), db::MemTable*>);
static_assert(std::is_same_v<decltype(MembrosGeradoDerivado::L_Nome), ui::Label*>);
static_assert(std::is_same_v<decltype(MembrosGeradoDerivado::B_Sair), ui::Button*>);

// The derived description only changes B_Grava and E_Codigo: the base's struct holds them.
template <class M>
constexpr bool kTemB_Grava = requires(M m) { m.B_Grava; };
template <class M>
constexpr bool kTemE_Codigo = requires(M m) { m.E_Codigo; };
static_assert(!kTemB_Grava<MembrosGeradoDerivado> && !kTemE_Codigo<MembrosGeradoDerivado>);
static_assert(sizeof(MembrosGeradoDerivado) == 2 * sizeof(void*));

class TF_Gerado : public ui::Form, public forms::GeradoMembers {
public:
    explicit TF_Gerado(ui::Component* owner) : ui::Form(owner) { forms::LoadGerado(*this, &Handlers()); }
    ORVEX_CLASS("TF_Gerado", ui::Form)
    static const ui::HandlerTable& Handlers() { return forms::GeradoHandlers<TF_Gerado>(nullptr); }

    std::string feito;
    void FormShow(ui::Component*) { feito += "show;"; }
    void B_GravaClick(ui::Component*) { feito += "grava;"; }
    void E_CodigoExit(ui::Component*) { feito += "exit;"; }
    void Q_PessoaAfterOpen(db::DataSet&) { feito += "open;"; }
};

class TF_GeradoDerivado : public TF_Gerado, public forms::GeradoDerivadoMembers {
public:
    explicit TF_GeradoDerivado(ui::Component* owner) : TF_Gerado(owner) {
        forms::LoadGeradoDerivado(*this, &Handlers());
    }
    ORVEX_CLASS("TF_GeradoDerivado", TF_Gerado)
    static const ui::HandlerTable& Handlers() {
        return forms::GeradoDerivadoHandlers<TF_GeradoDerivado>(&TF_Gerado::Handlers());
    }

    void B_GravaClick(ui::Component*) { feito += "grava derivada;"; }
    void B_SairClick(ui::Component*) { feito += "sair;"; }
};

struct FormGen : ::testing::Test {
    ui::Application app;
};

TEST_F(FormGen, BindsEveryMemberToItsComponent) {
    ui::Owned<TF_GeradoDerivado> f(ui::Create<TF_GeradoDerivado>(&app));
    const std::pair<const void*, const char*> esperados[] = {
        {f->Painel, "Painel"}, {f->B_Grava, "B_Grava"}, {f->E_Codigo, "E_Codigo"}, {f->L_Nome, "L_Nome"},
        {f->B_Sair, "B_Sair"}};
    for (const auto& [membro, nome] : esperados) EXPECT_EQ(membro, f->FindComponent(nome)) << nome;
    EXPECT_EQ(f->B_Grava->Parent(), f->Painel);
    EXPECT_EQ(f->DS_Pessoa->GetDataSet(), f->Q_Pessoa);
    EXPECT_EQ(f->Q_Pessoa->UpdateObject(), f->U_Pessoa);
    EXPECT_NE(f->CDS_Lista, nullptr);
    EXPECT_EQ(f->L_Nome->Caption(), "Nome");
}

TEST_F(FormGen, HandlersComeFromTheDerivedClassFirstAndFromItsBases) {
    ui::Owned<TF_GeradoDerivado> f(ui::Create<TF_GeradoDerivado>(&app));
    for (ui::Control* b : {static_cast<ui::Control*>(f->B_Grava), static_cast<ui::Control*>(f->B_Sair)}) {
        ASSERT_TRUE(static_cast<bool>(b->OnClick)) << b->Name();
        b->OnClick(b);
    }
    ASSERT_TRUE(static_cast<bool>(f->E_Codigo->OnExit));
    f->E_Codigo->OnExit(f->E_Codigo);
    ASSERT_TRUE(static_cast<bool>(f->Q_Pessoa->AfterOpen));
    f->Q_Pessoa->AfterOpen(*f->Q_Pessoa);
    EXPECT_EQ(f->feito, "grava derivada;sair;exit;open;");
}

// A window whose components do not match the members: binding fails naming the component.
struct FormGenCaso {
    const char* texto;
    const char* falta;
};
class FormGenErro : public FormGen, public ::testing::WithParamInterface<FormGenCaso> {};

TEST_P(FormGenErro, BindingNamesTheComponentItMisses) {
    ui::Owned<ui::Form> f(ui::Create<ui::Form>(&app));
    ui::LoadForm(*f, ui::FormSource{"test/FormGenCaso.form", GetParam().texto}, nullptr);
    forms::GeradoDerivadoMembers m;
    try {
        forms::Bind(*f, m);
        FAIL() << "bound";
    } catch (const ui::FormError& e) {
        EXPECT_NE(std::string(e.what()).find(std::string("no component ") + GetParam().falta), std::string::npos)
            << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, FormGenErro,
                         ::testing::Values(
                             // B_Sair missing
                             FormGenCaso{"object F: TForm\n object L_Nome: TLabel\n end\nend\n", "B_Sair"},
                             // L_Nome of another class
                             FormGenCaso{"object F: TForm\n object L_Nome: TEdit\n end\n object B_Sair: TButton\n end\nend\n",
                                    "L_Nome"},
                             // a data component where a control is expected
                             FormGenCaso{"object F: TForm\n object L_Nome: TLabel\n end\n object B_Sair: TQuery\n end\nend\n",
                                    "B_Sair"}));

TEST(ComponentIndex, FindsNamesAsTheLoaderDoesWhateverTheirCase) {
    ui::Application app;
    ui::Owned<ui::Form> f(ui::Create<ui::Form>(&app));
    ui::LoadForm(*f, ui::FormSource{"test/Indice.form", "object F: TForm\n object B_Sair: TButton\n end\nend\n"},
                 nullptr);
    const ui::ComponentIndex ix(*f);
    for (const char* nome : {"B_Sair", "b_sair", "B_SAIR"}) EXPECT_EQ(ix.Find(nome), f->FindComponent("B_Sair")) << nome;
    EXPECT_NE(ix.Find("B_Sair"), nullptr);
    EXPECT_EQ(ix.Find("B_Sai"), nullptr);
    EXPECT_EQ(ix.Find(""), nullptr);
}

}  // namespace
