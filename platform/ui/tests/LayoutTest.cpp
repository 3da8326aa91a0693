// The layout a person sees: tool bar rows, label-and-field rows, own rows for check boxes,
// a grid taking what is left, explicit positions kept, scrolling, the window's own size,
// and the outline's geometry.
#include <gtest/gtest.h>

#include "platform/ui/BatchInteraction.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"
#include "platform/ui/testing/GeometryCheck.h"
#include "platform/ui/tests/Fixture.h"

using namespace ui;

namespace {

class TF_Layout : public Form {
public:
    TF_Layout(Component* owner, std::string_view text) : Form(owner) { LoadForm(*this, {"test/Layout.form", text}, nullptr); }
    ORVEX_CLASS("TF_Layout", Form)
    template <class T>
    T& C(const char* name) {
        return *Find<T>(name);
    }
};

// A window made from a description and laid out for the 1366x768 screen.
struct Laid {
    Application app;
    Owned<TF_Layout> f;
    explicit Laid(const char* text) : f(ui::Create<TF_Layout>(&app, text)) { LayOut(*f); }
};

constexpr const char* kCadastro = R"(object F_Cadastro: TF_Layout
  Caption = "Cadastro"
  object ToolBar1: TToolBar
    ShowCaptions = True
    object B_Sair: TSpeedButton
      Caption = "&Sair"
    end
    object B_Novo: TSpeedButton
      Caption = "&Novo"
    end
    object Sep: TToolButton
      Style = tbsDivider
    end
    object B_Altera: TSpeedButton
      Caption = "&Altera o registro corrente"
    end
  end
  object StatusBar1: TStatusBar
  end
  object L_Codigo: TLabel
    Caption = "Código"
  end
  object E_Codigo: TEdit
    MaxLength = 6
  end
  object L_Nome: TLabel
    Caption = "Nome do pecuarista"
    FocusControl = E_Nome
  end
  object C_Ativo: TCheckBox
    Caption = "Ativo"
  end
  object E_Nome: TEdit
    MaxLength = 60
  end
  object Grade: TDBGrid
  end
end
)";

Control& Named(Form& f, const char* n) { return *dynamic_cast<Control*>(f.FindComponent(n)); }

TEST(Layout, ToolBarButtonsFlowLeftToRightAtTheirNaturalSize) {
    Application app;
    Owned<TF_Layout> f(ui::Create<TF_Layout>(&app, kCadastro));
    LayOut(*f);
    Control& novo = Named(*f, "B_Novo");
    EXPECT_EQ(novo.Left(), 75 + 8 + 6) << "after B_Sair";
    EXPECT_EQ(novo.Top(), 4);
    EXPECT_EQ(novo.Width(), 75);
    EXPECT_EQ(novo.Height(), 25);
    EXPECT_GT(Named(*f, "B_Altera").Width(), 75) << "a long caption widens its button";
    EXPECT_EQ(Named(*f, "ToolBar1").Height(), 4 + 25) << "the buttons and the gap above them";
    EXPECT_EQ(Named(*f, "ToolBar1").Width(), f->Width());
    EXPECT_EQ(Named(*f, "StatusBar1").Top() + Named(*f, "StatusBar1").Height(), f->Height());
}

TEST(Layout, LabelsAreRightAlignedBesideTheirFields) {
    Application app;
    Owned<TF_Layout> f(ui::Create<TF_Layout>(&app, kCadastro));
    LayOut(*f);
    Control& lc = Named(*f, "L_Codigo");
    Control& ln = Named(*f, "L_Nome");
    Control& ec = Named(*f, "E_Codigo");
    Control& en = Named(*f, "E_Nome");
    EXPECT_EQ(lc.Left() + lc.Width(), ln.Left() + ln.Width()) << "one right edge for the label column";
    EXPECT_LT(ln.Left(), lc.Left()) << "the longer label starts further left";
    EXPECT_EQ(ec.Left(), en.Left());
    EXPECT_GT(ec.Left(), ln.Left() + ln.Width());
    EXPECT_GT(en.Width(), ec.Width()) << "wider for its longer MaxLength";
    // The label sits on its field's row, centred.
    EXPECT_LT(ln.Top(), en.Top() + en.Height());
    EXPECT_GT(ln.Top() + ln.Height(), en.Top());
    // FocusControl pairs L_Nome with E_Nome, so the check box is a row of its own below.
    Control& ativo = Named(*f, "C_Ativo");
    EXPECT_GE(ativo.Top(), en.Top() + en.Height());
    EXPECT_EQ(ativo.Left(), en.Left());
}

TEST(Layout, GridTakesTheRemainingSpaceAndFollowsAResize) {
    Application app;
    Owned<TF_Layout> f(ui::Create<TF_Layout>(&app, kCadastro));
    LayOut(*f);
    Control& grade = Named(*f, "Grade");
    const int status = Named(*f, "StatusBar1").Top();
    EXPECT_EQ(grade.Top() + grade.Height(), status - 8);
    f->SetBounds(0, 0, 900, 700);
    LayOutChildren(*f);
    EXPECT_EQ(grade.Width(), 900 - 16);
    EXPECT_EQ(grade.Top() + grade.Height(), Named(*f, "StatusBar1").Top() - 8);
    EXPECT_TRUE(ui::testing::GeometryFaults(*f).empty());
}

TEST(Layout, PositionsTheDescriptionGivesWin) {
    Application app;
    Owned<TF_Layout> f(ui::Create<TF_Layout>(&app, R"(object F: TF_Layout
  object B_Ok: TButton
    Caption = "OK"
    Left = 200
    Width = 90
  end
  object P: TPanel
    Height = 50
  end
end
)"));
    LayOut(*f);
    Control& ok = Named(*f, "B_Ok");
    EXPECT_EQ(ok.Left(), 200);
    EXPECT_EQ(ok.Width(), 90);
    EXPECT_EQ(ok.Height(), 25) << "natural where not given";
    EXPECT_EQ(Named(*f, "P").Height(), 50);
}

TEST(Layout, WindowTakesTheSizeItsContentAsksWithinTheScreen) {
    Application app;
    Owned<TF_Layout> f(ui::Create<TF_Layout>(&app, kCadastro));
    LayOut(*f, 1280, 800);
    EXPECT_GE(f->Width(), 400 + 16) << "the grid's natural width";
    EXPECT_LE(f->Width(), 1280);
    Application app2;
    Owned<TF_Layout> g(ui::Create<TF_Layout>(&app2, kCadastro));
    LayOut(*g, 300, 200);
    EXPECT_EQ(g->Width(), 300);
    EXPECT_EQ(g->Height(), 200);
    EXPECT_GT(g->ScrollHeight(), 200) << "what does not fit scrolls";
}

// A height the window sets for a box is its least: the desktop scrolls only pages, so a box
// that kept it would cut its own fields.
TEST(Layout, GroupBoxTooSmallGrowsToHoldItsFields) {
    std::string text = "object F: TF_Layout\n  object G: TGroupBox\n    Caption = \"Dados\"\n    Height = 80\n";
    for (int i = 0; i < 8; ++i)
        text += "    object L" + std::to_string(i) + ": TLabel\n      Caption = \"Campo\"\n    end\n    object E" +
                std::to_string(i) + ": TEdit\n    end\n";
    text += "  end\nend\n";
    Application app;
    Owned<TF_Layout> f(ui::Create<TF_Layout>(&app, text));
    LayOut(*f);
    auto& g = dynamic_cast<WinControl&>(Named(*f, "G"));
    const Control& last = Named(*f, "E7");
    EXPECT_GE(g.Height(), last.Top() + last.Height()) << "the last field is inside the box";
    EXPECT_EQ(g.ScrollHeight(), 0);
    EXPECT_TRUE(ui::testing::GeometryFaults(*f).empty());
    EXPECT_EQ(LintLayout(*f), std::vector<std::string>{});
    const std::string o = Outline(*f, true);
    EXPECT_EQ(o.find(" scrolls "), std::string::npos) << o;
}

// A form of `rows` label-and-field rows, a check box and a radio group below them.
std::string Fields(int rows) {
    std::string text = "object F: TF_Layout\n";
    for (int i = 0; i < rows; ++i)
        text += "  object L" + std::to_string(i) + ": TLabel\n    Caption = \"Campo número " + std::to_string(i) +
                "\"\n  end\n  object E" + std::to_string(i) + ": TEdit\n    MaxLength = 10\n  end\n";
    text += "  object G: TRadioGroup\n    Caption = \"Pessoa\"\n    Items = (\n      \"Física\"\n"
            "      \"Jurídica\")\n  end\nend\n";
    return text;
}

struct Colunas {
    const char* nome;
    int rows;
    int screenHeight;
    bool twoColumns;
};

class ColunasCampos : public ::testing::TestWithParam<Colunas> {};

// Fields go into two columns only when one column would not fit the screen; the radio group
// keeps the whole width below them, and nothing scrolls that two columns let fit.
TEST_P(ColunasCampos, SecondColumnOnlyWhenOneDoesNotFit) {
    const Colunas& c = GetParam();
    Application app;
    Owned<TF_Layout> f(ui::Create<TF_Layout>(&app, Fields(c.rows)));
    LayOut(*f, 1366, c.screenHeight);
    const int mid = (c.rows + 1) / 2;
    const Control& first = Named(*f, "E0");
    const Control& second = Named(*f, ("E" + std::to_string(mid)).c_str());
    const Control& label = Named(*f, ("L" + std::to_string(mid)).c_str());
    const Control& last = Named(*f, ("E" + std::to_string(c.rows - 1)).c_str());
    const Control& g = Named(*f, "G");
    if (c.twoColumns) {
        EXPECT_EQ(second.Top(), first.Top()) << "the second half starts at the top";
        EXPECT_GT(label.Left(), first.Left() + first.Width()) << "right of the first column";
        EXPECT_LT(label.Top(), second.Top() + second.Height()) << "the label on its field's row";
        EXPECT_GT(second.Left(), label.Left() + label.Width());
    } else {
        EXPECT_GT(second.Top(), first.Top());
        EXPECT_EQ(second.Left(), first.Left());
    }
    EXPECT_GE(g.Top(), last.Top() + last.Height()) << "the radio group below the fields";
    EXPECT_LE(f->Height(), c.screenHeight);
    EXPECT_EQ(f->ScrollHeight(), 0) << Outline(*f, true);
    EXPECT_EQ(LintLayout(*f, {1366, c.screenHeight}), std::vector<std::string>{});
    // The desktop lays the window out again after a resize to the same size: same places.
    const int top = second.Top(), left = second.Left();
    LayOutChildren(*f);
    EXPECT_EQ(second.Top(), top);
    EXPECT_EQ(second.Left(), left);
}

INSTANTIATE_TEST_SUITE_P(Casos, ColunasCampos,
                         ::testing::Values(Colunas{"FitsInOne", 12, 768, false}, Colunas{"TallerThanTheScreen", 12, 300, true},
                                           Colunas{"OddRowsTallerThanTheScreen", 13, 320, true}),
                         [](const ::testing::TestParamInfo<Colunas>& i) { return std::string(i.param.nome); });

// A field that only names what the field before it holds (read-only, skipped by Tab) sits
// on that field's row, after its lookup button; a field the clerk types in has its own row.
TEST(Layout, DescriptionSitsOnItsCodesRow) {
    Application app;
    Owned<TF_Layout> f(ui::Create<TF_Layout>(&app, R"(object F: TF_Layout
  object L_Banco: TLabel
    Caption = "Banco"
  end
  object E_Banco: TEdit
    MaxLength = 3
  end
  object B_Banco: TSpeedButton
    Caption = "..."
  end
  object E_NomeBanco: TEdit
    ReadOnly = True
    TabStop = False
    Width = 260
  end
  object E_Agencia: TEdit
    MaxLength = 5
  end
  object E_Conta: TEdit
    ReadOnly = True
  end
end
)"));
    LayOut(*f);
    const Control& code = Named(*f, "E_Banco");
    const Control& button = Named(*f, "B_Banco");
    const Control& name = Named(*f, "E_NomeBanco");
    EXPECT_EQ(name.Top(), code.Top());
    EXPECT_GE(name.Left(), button.Left() + button.Width());
    EXPECT_GT(Named(*f, "E_Agencia").Top(), code.Top() + code.Height()) << "a field typed in: its own row";
    EXPECT_GT(Named(*f, "E_Conta").Top(), Named(*f, "E_Agencia").Top()) << "read-only but reached by Tab";
    EXPECT_EQ(LintLayout(*f), std::vector<std::string>{});
}

// Two small boxes the description puts on one row stand side by side at their own widths; the
// ticks after them take their rows below.
TEST(Layout, SameRowStandsBoxesSideBySide) {
    Laid w(R"(object F: TF_Layout
  Width = 800
  object P_Tipo: TPanel
    Height = 60
    object G_Tipo: TRadioGroup
      Caption = "Tipo Abate"
      Items = (
        "Próprio"
        "Terceiros")
      Columns = 2
    end
  end
  object G_Base: TRadioGroup
    Caption = "Base de Peso"
    Items = (
      "Peso Vivo"
      "Peso Morto")
    Columns = 2
    SameRow = True
  end
  object C_Pesar: TCheckBox
    Caption = "Pesar Balança"
  end
end
)");
    auto& f = w.f;
    const Control& tipo = Named(*f, "P_Tipo");
    const Control& base = Named(*f, "G_Base");
    EXPECT_EQ(base.Top(), tipo.Top());
    EXPECT_GE(base.Left(), tipo.Left() + tipo.Width());
    EXPECT_LT(tipo.Width(), 400) << "side by side, each at its own width";
    EXPECT_GE(Named(*f, "C_Pesar").Top(), std::max(tipo.Top() + tipo.Height(), base.Top() + base.Height()));
    EXPECT_EQ(LintLayout(*f), std::vector<std::string>{});
}

// A memo's label stands by its first line, not halfway down its height.
TEST(Layout, LabelOfAMemoStandsByItsFirstLine) {
    Laid w(R"(object F: TF_Layout
  object L_Valor: TLabel
    Caption = "Valor"
    FocusControl = E_Valor
  end
  object E_Valor: TEdit
  end
  object L_Obs: TLabel
    Caption = "Observação"
    FocusControl = M_Obs
  end
  object M_Obs: TMemo
    Height = 80
  end
  object L_Total: TLabel
    Caption = "Total"
    FocusControl = E_Total
  end
  object E_Total: TEdit
  end
end
)");
    auto& f = w.f;
    const Control& memo = Named(*f, "M_Obs");
    const Control& label = Named(*f, "L_Obs");
    ASSERT_GE(memo.Height(), 80);
    EXPECT_GE(label.Top(), memo.Top());
    EXPECT_LE(label.Top() + label.Height(), memo.Top() + 21);
    const Control& valor = Named(*f, "E_Valor");
    EXPECT_EQ(Named(*f, "L_Valor").Top(), valor.Top() + (valor.Height() - Named(*f, "L_Valor").Height()) / 2);
    EXPECT_EQ(LintLayout(*f), std::vector<std::string>{});
}

// A form that made the bank's name before its lookup button: the button still stands where
// the code ends, the name after it.
TEST(Layout, LookupButtonStandsRightAfterItsFieldBeforeTheDescription) {
    Laid w(R"(object F: TF_Layout
  object L_Banco: TLabel
    Caption = "Banco"
    FocusControl = E_Banco
  end
  object E_Banco: TDBEdit
  end
  object T_NomeBanco: TDBText
  end
  object B_Banco: TSpeedButton
    Caption = "..."
  end
  object L_Conta: TLabel
    Caption = "Conta Corrente"
    FocusControl = E_Conta
  end
  object E_Conta: TDBEdit
  end
end
)");
    auto& f = w.f;
    const Control& code = Named(*f, "E_Banco");
    const Control& button = Named(*f, "B_Banco");
    const Control& name = Named(*f, "T_NomeBanco");
    EXPECT_EQ(button.Left(), code.Left() + code.Width() + 6);
    EXPECT_GE(name.Left(), button.Left() + button.Width());
    EXPECT_LT(name.Top(), code.Top() + code.Height());
    EXPECT_GT(Named(*f, "E_Conta").Top(), code.Top());
    EXPECT_EQ(LintLayout(*f), std::vector<std::string>{});
}

// "Forma de Lançamento" names a code shown from the list beside it: the list, which has no
// label of its own, stands on that row, not on one of its own under it.
TEST(Layout, ChoiceWithoutLabelStandsBesideTheCodeItFills) {
    Laid w(R"(object F: TF_Layout
  object L_Forma: TLabel
    Caption = "Forma de Lançamento"
    FocusControl = E_Forma
  end
  object E_Forma: TEdit
    ReadOnly = True
    TabStop = False
    Width = 50
  end
  object C_Forma: TComboBox
    Style = csDropDownList
    Width = 360
  end
  object L_Valor: TLabel
    Caption = "Valor"
    FocusControl = E_Valor
  end
  object E_Valor: TEdit
    Width = 110
  end
  object E_Livre: TEdit
  end
end
)");
    auto& f = w.f;
    const Control& code = Named(*f, "E_Forma");
    const Control& choice = Named(*f, "C_Forma");
    EXPECT_EQ(choice.Top(), code.Top());
    EXPECT_GE(choice.Left(), code.Left() + code.Width());
    const Control& valor = Named(*f, "E_Valor");
    EXPECT_GE(valor.Top(), code.Top() + code.Height());
    EXPECT_GE(Named(*f, "E_Livre").Top(), valor.Top() + valor.Height()) << "after a field one types: own row";
    EXPECT_EQ(LintLayout(*f), std::vector<std::string>{});
}

// A list window: its search panel above the grid, or the same panel above pages.
std::string ListWindow(const char* below) {
    std::string t = R"(object F: TF_Layout
  Width = 900
  Height = 560
  object PanelPesquisa: TPanel
    Align = alTop
    object L_Empresa: TLabel
      Caption = "Empresa"
    end
    object E_Empresa: TEdit
      MaxLength = 30
    end
    object L_Pesquisa: TLabel
      Caption = "Pesquisar por"
    end
    object C_Campo: TComboBox
    end
    object C_Como: TComboBox
    end
    object E_Texto: TEdit
    end
    object R_Maiuscula: TRadioButton
      Caption = "Maiúsculas"
    end
    object R_Minuscula: TRadioButton
      Caption = "Minúsculas"
    end
    object B_Pesquisa: TButton
      Caption = "&Pesquisar"
    end
    object C_Abertos: TCheckBox
      Caption = "Abertos"
    end
    object C_Liquidados: TCheckBox
      Caption = "Liquidados"
    end
    object C_Vencidos: TCheckBox
      Caption = "Vencidos"
    end
  end
)";
    return t + below + "end\n";
}

constexpr const char* kGridBelow = "  object Grade: TDBGrid\n    Align = alClient\n  end\n";
constexpr const char* kPagesBelow = R"(  object Paginas: TPageControl
    Align = alClient
    object Aba: TTabSheet
      Caption = "Geral"
    end
  end
)";

// Above a list's grid the search panel keeps to a third of the window: ticks in a row, a
// field without label on the row of the one before it.
TEST(Layout, SearchPanelAboveAGridTakesAThirdAtMost) {
    Application app;
    Owned<TF_Layout> f(ui::Create<TF_Layout>(&app, ListWindow(kGridBelow)));
    LayOut(*f);
    const Control& panel = Named(*f, "PanelPesquisa");
    EXPECT_LE(3 * panel.Height(), f->Height()) << Outline(*f, true);
    for (const char* c : {"C_Como", "E_Texto"}) EXPECT_EQ(Named(*f, c).Top(), Named(*f, "C_Campo").Top()) << c;
    EXPECT_EQ(Named(*f, "R_Minuscula").Top(), Named(*f, "R_Maiuscula").Top());
    EXPECT_GE(Named(*f, "R_Minuscula").Left(), Named(*f, "R_Maiuscula").Left() + Named(*f, "R_Maiuscula").Width());
    for (const char* c : {"C_Liquidados", "C_Vencidos"}) EXPECT_EQ(Named(*f, c).Top(), Named(*f, "C_Abertos").Top()) << c;
    EXPECT_GT(Named(*f, "C_Abertos").Top(), Named(*f, "B_Pesquisa").Top()) << "the button keeps its place between them";
    EXPECT_EQ(LintLayout(*f), std::vector<std::string>{});
    // Above pages the same panel is an editor's header: one control a row.
    Application app2;
    Owned<TF_Layout> g(ui::Create<TF_Layout>(&app2, ListWindow(kPagesBelow)));
    LayOut(*g);
    EXPECT_GT(Named(*g, "C_Como").Top(), Named(*g, "C_Campo").Top());
    EXPECT_GT(Named(*g, "C_Liquidados").Top(), Named(*g, "C_Abertos").Top());
}

TEST(Layout, OutlineShowsEachControlsPlace) {
    Application app;
    Owned<TF_Layout> f(ui::Create<TF_Layout>(&app, kCadastro));
    LayOut(*f);
    const std::string o = Outline(*f, true);
    EXPECT_NE(o.find("    TSpeedButton B_Novo \"&Novo\" @89,4 75x25\n"), std::string::npos) << o;
    EXPECT_EQ(Outline(*f).find('@'), std::string::npos) << "no geometry unless asked";
}

TEST(Layout, OutlineShowsWhatIsTickedAndChosen) {
    uitest::WindowFixture w;
    auto* on = w.Add<CheckBox>("C1");
    on->SetCaption("Ativo");
    on->SetChecked(true);
    w.Add<CheckBox>("C2")->SetCaption("Inativo");
    auto* grey = w.Add<CheckBox>("C3");
    grey->SetAllowGrayed(true);
    grey->SetState(CheckBoxState::cbGrayed);
    auto* g = w.Add<RadioGroup>("G");
    g->SetCaption("Pessoa");
    g->Items().Add("Física");
    g->Items().Add("Jurídica");
    g->SetItemIndex(1);
    auto* r = w.Add<RadioButton>("R");
    r->SetCaption("Sim");
    const std::string o = Outline(*w.form);
    EXPECT_NE(o.find("  TCheckBox C1 \"Ativo\" [x]\n"), std::string::npos) << o;
    EXPECT_NE(o.find("  TCheckBox C2 \"Inativo\" [ ]\n"), std::string::npos) << o;
    EXPECT_NE(o.find("  TCheckBox C3 [-]\n"), std::string::npos) << o;
    EXPECT_NE(o.find("  TRadioGroup G \"Pessoa\" items: \"Física\" [\"Jurídica\"]\n"), std::string::npos) << o;
    EXPECT_NE(o.find("  TRadioButton R \"Sim\" ( )\n"), std::string::npos) << o;
}

TEST(Layout, OutlineShowsThePageShownWithItsTabHidden) {
    uitest::WindowFixture w;
    auto* pc = w.Add<PageControl>("PC");
    for (const char* name : {"P0", "P1"}) {
        auto* p = w.Add<TabSheet>(name, pc);
        p->SetPageControl(pc);
        p->SetTabVisible(false);
        w.Add<Edit>(std::string("E_") + name, p);
    }
    pc->SetActivePageIndex(1);
    const std::string o = Outline(*w.form);
    EXPECT_NE(o.find("TEdit E_P1"), std::string::npos) << "the page on screen\n" << o;
    EXPECT_EQ(o.find("TEdit E_P0"), std::string::npos) << "a page not shown\n" << o;
}

TEST(GeometryCheck, FindsZeroSizesControlsOutsideAndOverlaps) {
    uitest::WindowFixture w;
    w.form->SetBounds(0, 0, 200, 100);
    auto* a = w.Add<Button>("A");
    a->SetBounds(0, 0, 50, 20);
    auto* b = w.Add<Button>("B");
    b->SetBounds(40, 10, 50, 20);
    auto* z = w.Add<Button>("Z");
    z->SetBounds(100, 50, 0, 20);
    auto* o = w.Add<Button>("O");
    o->SetBounds(180, 60, 50, 20);
    const auto faults = ui::testing::GeometryFaults(*w.form);
    ASSERT_EQ(faults.size(), 3u) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0], "Z: zero size @100,50 0x20");
    EXPECT_EQ(faults[1], "O: outside F_Test @180,60 50x20 in 200x100");
    EXPECT_EQ(faults[2], "A @0,0 50x20 overlaps B @40,10 50x20");
}

// Widths the desktop front end draws captions at (measured with its own font metrics): a
// label asks for at least that much, so no caption is cut, and not much more.
struct LarguraDesenhada {
    const char* nome;
    const char* caption;
    int size;
    bool bold;
    int drawn;
};

class LarguraTexto : public ::testing::TestWithParam<LarguraDesenhada> {};

TEST_P(LarguraTexto, LabelIsAsWideAsTheDesktopDrawsIt) {
    const LarguraDesenhada& c = GetParam();
    Label label(nullptr);
    label.SetCaption(c.caption);
    Font f = label.GetFont();
    f.Size = c.size;
    f.Bold = c.bold;
    label.SetFont(f);
    const int w = NaturalSize(label).width;
    EXPECT_GE(w, c.drawn);
    EXPECT_LE(w, c.drawn + 12);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, LarguraTexto,
    ::testing::Values(LarguraDesenhada{"LongLowercase", "Quantidade Cabeças Abatidas por Hs", 8, false, 224},
                      LarguraDesenhada{"Capitals", "CNPJ/CPF DO FAVORECIDO", 8, false, 158},
                      LarguraDesenhada{"WideLetters", "WWW MMM", 8, false, 70},
                      LarguraDesenhada{"Accents", "Observações Anteriores", 8, false, 143},
                      LarguraDesenhada{"AcceleratorNotDrawn", "&Novo", 8, false, 31},
                      LarguraDesenhada{"Bold", "Limite Horas para Início do Abate", 8, true, 226},
                      LarguraDesenhada{"BoldCapitals", "CNPJ/CPF DO FAVORECIDO", 8, true, 176},
                      LarguraDesenhada{"LargerFont", "Limite Horas para Início do Abate", 10, false, 250},
                      LarguraDesenhada{"LargerBoldWide", "WWW MMM", 10, true, 100}),
    [](const ::testing::TestParamInfo<LarguraDesenhada>& i) { return std::string(i.param.nome); });

}  // namespace

namespace {

// A tax page: many short panels of one field each stacked at the top, under a header panel.
std::string TaxPage(int panels) {
    std::string text = "object F: TF_Layout\n  object PC: TPageControl\n    Align = alClient\n"
                       "    object Tributo: TTabSheet\n      Caption = \"Tributo\"\n";
    for (int i = 0; i < panels; ++i) {
        const std::string n = std::to_string(i);
        text += "      object P" + n + ": TPanel\n        Align = alTop\n        Caption = \"\"\n"
                "        object L" + n + ": TLabel\n          Caption = \"Código da receita " + n + "\"\n"
                "        end\n        object E" + n + ": TEdit\n          MaxLength = 20\n        end\n      end\n";
    }
    return text + "    end\n  end\nend\n";
}

}  // namespace

// Short panels stacked at the top of a page too tall for the screen stand in two columns side
// by side, and the page no longer scrolls.
TEST(Layout, ShortPanelsOfATallPageStandSideBySide) {
    Application app;
    Owned<TF_Layout> f(ui::Create<TF_Layout>(&app, TaxPage(14)));
    LayOut(*f, 1366, 400);
    const auto& page = dynamic_cast<const WinControl&>(Named(*f, "Tributo"));
    EXPECT_EQ(page.ScrollHeight(), 0) << Outline(*f, true);
    const Control& first = Named(*f, "P0");
    const Control& last = Named(*f, "P13");
    EXPECT_EQ(last.Left(), first.Left() + first.Width()) << "the last panel in the second column";
    EXPECT_LE(last.Top() + last.Height(), page.Height());
    EXPECT_EQ(LintLayout(*f, {1366, 400}), std::vector<std::string>{});
    // On a screen that holds them in one column they stay one under the other.
    Application app2;
    Owned<TF_Layout> g(ui::Create<TF_Layout>(&app2, TaxPage(14)));
    LayOut(*g);
    EXPECT_EQ(Named(*g, "P13").Left(), 0);
    EXPECT_GT(Named(*g, "P13").Top(), Named(*g, "P12").Top());
}

// A page of boxes, ticks, radio groups and a memo, too tall for the screen in one column, puts
// them in two; the memo stays under the label that names it.
TEST(Layout, BoxesAndTicksOfATallPageGoIntoTwoColumns) {
    std::string text = "object F: TF_Layout\n  object PC: TPageControl\n    Align = alClient\n"
                       "    object Geral: TTabSheet\n      Caption = \"Geral\"\n"
                       "      object G1: TGroupBox\n        Caption = \" Transferência \"\n";
    for (int i = 0; i < 3; ++i)
        text += "        object GL" + std::to_string(i) + ": TLabel\n          Caption = \"Espécie\"\n        end\n"
                "        object GE" + std::to_string(i) + ": TEdit\n          MaxLength = 8\n        end\n";
    text += "      end\n";
    for (int i = 0; i < 6; ++i)
        text += "      object C" + std::to_string(i) + ": TCheckBox\n        Caption = \"Obrigatório Fechamento Recebimento " +
                std::to_string(i) + "\"\n      end\n";
    text += "      object R: TRadioGroup\n        Caption = \" Impressão NPR \"\n        Items = (\n"
            "          \"Modelo sem Contrato\"\n          \"Modelo com Contrato\")\n      end\n"
            "      object LM: TLabel\n        Caption = \"Observações da NPR\"\n      end\n"
            "      object M: TMemo\n      end\n"
            "      object G2: TGroupBox\n        Caption = \"Pesagem Balanção\"\n"
            "        object C9: TCheckBox\n          Caption = \"Obrigatório informar a Entrada do Veículo\"\n        end\n"
            "      end\n    end\n  end\nend\n";
    Application app;
    Owned<TF_Layout> f(ui::Create<TF_Layout>(&app, text));
    LayOut(*f, 1366, 420);
    const auto& page = dynamic_cast<const WinControl&>(Named(*f, "Geral"));
    EXPECT_EQ(page.ScrollHeight(), 0) << Outline(*f, true);
    EXPECT_GT(Named(*f, "G2").Left(), Named(*f, "C0").Left() + Named(*f, "C0").Width()) << "a second column";
    const Control& label = Named(*f, "LM");
    const Control& memo = Named(*f, "M");
    EXPECT_EQ(memo.Left(), label.Left());
    EXPECT_GE(memo.Top(), label.Top() + label.Height());
    EXPECT_LE(memo.Top(), label.Top() + label.Height() + 8) << "right under its label";
    EXPECT_GE(memo.Height(), 3 * 13) << "a memo shows some lines";
    EXPECT_EQ(LintLayout(*f, {1366, 420}), std::vector<std::string>{});
}

// A form description may put a control on the row of the one before: "%" and its field stand
// beside Multa's value, and Mora Diária keeps a row of its own.
TEST(Layout, SameRowPutsALabelAndItsFieldBesideTheRowBefore) {
    Application app;
    Owned<TF_Layout> f(ui::Create<TF_Layout>(&app, R"(object F: TF_Layout
  object L_Multa: TLabel
    Caption = "Multa"
    FocusControl = E_Multa
  end
  object E_Multa: TEdit
    Width = 90
  end
  object L_MultaPerc: TLabel
    Caption = "%"
    FocusControl = E_MultaPerc
    SameRow = True
  end
  object E_MultaPerc: TEdit
    Width = 60
  end
  object L_Mora: TLabel
    Caption = "Mora Diária"
    FocusControl = E_Mora
  end
  object E_Mora: TEdit
    Width = 90
  end
  object L_Distribuir: TLabel
    Caption = "A Distribuir"
  end
  object L_ADistribuir: TLabel
    Caption = "1.500,00"
    SameRow = True
  end
end
)"));
    LayOut(*f);
    const Control& caption = Named(*f, "L_Distribuir");
    const Control& value = Named(*f, "L_ADistribuir");
    EXPECT_EQ(value.Top(), caption.Top()) << "a value the window writes beside its caption";
    EXPECT_GE(value.Left(), caption.Left() + caption.Width());
    const Control& multa = Named(*f, "E_Multa");
    const Control& perc = Named(*f, "L_MultaPerc");
    const Control& percField = Named(*f, "E_MultaPerc");
    EXPECT_EQ(percField.Top(), multa.Top());
    EXPECT_GE(perc.Left(), multa.Left() + multa.Width());
    EXPECT_GE(percField.Left(), perc.Left() + perc.Width());
    EXPECT_LT(perc.Top(), multa.Top() + multa.Height());
    EXPECT_GE(Named(*f, "E_Mora").Top(), multa.Top() + multa.Height()) << "the next field on the next row";
    EXPECT_EQ(Named(*f, "E_Mora").Left(), multa.Left());
    EXPECT_EQ(LintLayout(*f), std::vector<std::string>{});
}
