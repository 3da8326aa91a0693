// The lint reads the places a window's controls have; each case sets them by hand, as a
// window that gives its own positions would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"
#include "platform/ui/tests/Fixture.h"

namespace {

using namespace ui;

struct LintCase {
    const char* name;
    std::function<void(uitest::WindowFixture&)> build;
    // What each fault line starts with, in order; empty for a sound window.
    std::vector<std::string> starts;
};

class LayoutLintCases : public ::testing::TestWithParam<LintCase> {};

TEST_P(LayoutLintCases, TellsEachFaultAPersonWouldSee) {
    uitest::WindowFixture w;
    w.form->SetBounds(0, 0, 400, 300);
    GetParam().build(w);
    const auto faults = LintLayout(*w.form);
    ASSERT_EQ(faults.size(), GetParam().starts.size()) << ::testing::PrintToString(faults);
    for (size_t i = 0; i < faults.size(); ++i)
        EXPECT_EQ(faults[i].rfind(GetParam().starts[i], 0), 0u) << faults[i];
}

template <class T>
T* At(uitest::WindowFixture& w, const std::string& name, int l, int t, int wd, int h, const std::string& caption = "",
      WinControl* parent = nullptr) {
    auto* c = w.Add<T>(name, parent);
    c->SetBounds(l, t, wd, h);
    if (!caption.empty()) c->SetCaption(caption);
    return c;
}

// A window of one page control whose page, width x height less the tabs, scrolls over `scroll`.
TabSheet* TallPage(uitest::WindowFixture& w, int width, int height, int scroll) {
    w.form->SetBounds(0, 0, width, height);
    auto* pc = At<PageControl>(w, "PC", 0, 0, width, height);
    auto* p = w.Add<TabSheet>("P", pc);
    p->SetPageControl(pc);
    p->SetBounds(2, 24, width - 4, height - 26);
    p->SetScrollHeight(scroll);
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LayoutLintCases,
    ::testing::Values(
        LintCase{"SoundRow",
                 [](uitest::WindowFixture& w) {
                     At<Label>(w, "L", 8, 12, 80, 13, "Fornecedor");
                     At<Edit>(w, "E", 96, 8, 100, 21);
                     At<SpeedButton>(w, "B", 200, 8, 25, 21, "...");
                 },
                 {}},
        LintCase{"LabelCut", [](uitest::WindowFixture& w) { At<Label>(w, "L", 8, 8, 20, 13, "Fornecedor"); },
                 {"L: \"Fornecedor\" needs"}},
        LintCase{"WrappedLabelIsNotCut",
                 [](uitest::WindowFixture& w) {
                     At<Label>(w, "L", 8, 8, 20, 40, "Fornecedor")->SetWordWrap(true);
                 },
                 {}},
        LintCase{"ButtonCaptionCut", [](uitest::WindowFixture& w) { At<Button>(w, "B", 8, 8, 30, 25, "&Confirmar"); },
                 {"B: \"&Confirmar\" needs"}},
        LintCase{"CheckBoxCaptionCut", [](uitest::WindowFixture& w) { At<CheckBox>(w, "C", 8, 8, 30, 17, "Ativo"); },
                 {"C: \"Ativo\" needs"}},
        LintCase{"GreyCheckBoxWithoutThirdState",
                 [](uitest::WindowFixture& w) {
                     At<CheckBox>(w, "C", 8, 8, 120, 17, "Pesar Balança")->SetState(CheckBoxState::cbGrayed);
                     auto* t = At<CheckBox>(w, "T", 8, 30, 120, 17, "Rastreado");
                     t->SetAllowGrayed(true);
                     t->SetState(CheckBoxState::cbGrayed);
                 },
                 {"C: shows grey though it offers no third state"}},
        LintCase{"RadioItemsCutAndTooFewLines",
                 [](uitest::WindowFixture& w) {
                     auto* g = At<RadioGroup>(w, "G", 8, 8, 60, 30, "Pessoa");
                     g->Items().Add("Física");
                     g->Items().Add("Jurídica");
                 },
                 {"G: \"Física\" needs", "G: \"Jurídica\" needs", "G: \"Pessoa\" needs", "G: 2 rows of items need"}},
        LintCase{"RadioItemsInTheirColumns",
                 [](uitest::WindowFixture& w) {
                     auto* g = At<RadioGroup>(w, "G", 8, 8, 260, 45, "Pessoa");
                     g->SetColumns(2);
                     g->Items().Add("Física");
                     g->Items().Add("Jurídica");
                 },
                 {}},
        LintCase{"LookupButtonUnderItsField",
                 [](uitest::WindowFixture& w) {
                     At<Edit>(w, "E", 8, 8, 100, 21);
                     At<SpeedButton>(w, "B", 8, 35, 75, 25, "...");
                 },
                 {"B: not on the row of its field E"}},
        LintCase{"GlyphButtonLeftOfItsField",
                 [](uitest::WindowFixture& w) {
                     At<Edit>(w, "E", 40, 8, 100, 21);
                     At<SpeedButton>(w, "B", 8, 8, 25, 21);
                 },
                 {"B: not on the row of its field E"}},
        LintCase{"LookupAfterTheBankNameBesideTheCode",
                 [](uitest::WindowFixture& w) {
                     At<Edit>(w, "Codigo", 8, 8, 50, 21);
                     At<DBText>(w, "Nome", 95, 12, 200, 13);
                     At<SpeedButton>(w, "B", 64, 8, 25, 21, "...");
                 },
                 {}},
        LintCase{"LookupAfterTheBankNameUnderTheCode",
                 [](uitest::WindowFixture& w) {
                     At<Edit>(w, "Codigo", 8, 8, 50, 21);
                     At<DBText>(w, "Nome", 64, 12, 200, 13);
                     At<SpeedButton>(w, "B", 8, 35, 25, 21, "...");
                 },
                 {"B: not on the row of its field Codigo"}},
        LintCase{"BankNameUnderItsCode",
                 [](uitest::WindowFixture& w) {
                     At<Edit>(w, "Codigo", 8, 8, 50, 21);
                     At<SpeedButton>(w, "B", 64, 8, 25, 21, "...");
                     auto* nome = At<Edit>(w, "Nome", 8, 35, 260, 21);
                     nome->SetReadOnly(true);
                     nome->SetTabStop(false);
                 },
                 {"Nome: description not on the row of B"}},
        LintCase{"BankNameBesideItsCode",
                 [](uitest::WindowFixture& w) {
                     At<Edit>(w, "Codigo", 8, 8, 50, 21);
                     auto* nome = At<Edit>(w, "Nome", 64, 8, 260, 21);
                     nome->SetReadOnly(true);
                     nome->SetTabStop(false);
                 },
                 {}},
        LintCase{"TypedFieldUnderAnotherIsNoDescription",
                 [](uitest::WindowFixture& w) {
                     At<Edit>(w, "Agencia", 8, 8, 50, 21);
                     At<Edit>(w, "Conta", 8, 35, 120, 21)->SetReadOnly(true);
                 },
                 {}},
        LintCase{"DataTextLeftOfItsLookup",
                 [](uitest::WindowFixture& w) {
                     At<Edit>(w, "E", 40, 8, 50, 21);
                     At<SpeedButton>(w, "B", 96, 8, 25, 21, "...");
                     At<DBText>(w, "D", 8, 40, 120, 13);
                 },
                 {"D: description not on the row of B"}},
        LintCase{"SearchPanelOverAThirdOfTheWindow",
                 [](uitest::WindowFixture& w) {
                     At<Panel>(w, "Pesquisa", 0, 0, 400, 120)->SetAlign(Align::alTop);
                     At<DBGrid>(w, "Grade", 0, 120, 400, 180)->SetAlign(Align::alClient);
                 },
                 {"Pesquisa: takes 120 of the window's 300 px"}},
        LintCase{"SearchPanelWithinAThird",
                 [](uitest::WindowFixture& w) {
                     At<Panel>(w, "Pesquisa", 0, 0, 400, 100)->SetAlign(Align::alTop);
                     At<DBGrid>(w, "Grade", 0, 100, 400, 200)->SetAlign(Align::alClient);
                 },
                 {}},
        LintCase{"GridOfTwoRows",
                 [](uitest::WindowFixture& w) { At<DBGrid>(w, "G", 0, 0, 400, 60); },
                 {"G: shows 2 rows"}},
        LintCase{"GridTitleCut",
                 [](uitest::WindowFixture& w) {
                     At<DBGrid>(w, "G", 0, 0, 400, 200)->AddColumn("VALOR", "Valor Atualizado", 30);
                 },
                 {"G: column title \"Valor Atualizado\" needs"}},
        LintCase{"ZeroSizeOutsideAndOverlap",
                 [](uitest::WindowFixture& w) {
                     At<Edit>(w, "A", 8, 8, 0, 21);
                     At<Edit>(w, "O", 380, 8, 50, 21);
                     At<Edit>(w, "X", 8, 40, 100, 21);
                     At<Edit>(w, "Y", 50, 50, 100, 21);
                 },
                 {"A: zero size", "O: outside F_Test", "X @8,40 100x21 overlaps Y"}},
        LintCase{"FoldedPanelIsNotShown",
                 [](uitest::WindowFixture& w) {
                     auto* p = At<Panel>(w, "P", 0, 0, 400, 0);
                     At<Edit>(w, "E", 8, 8, 100, 21, "", p);
                 },
                 {}},
        LintCase{"UnderTheScrollBarOfATallPage",
                 [](uitest::WindowFixture& w) {
                     auto* p = TallPage(w, 400, 700, 900);
                     At<Edit>(w, "Beside", 8, 8, 370, 21, "", p);
                     At<Edit>(w, "Under", 8, 40, 376, 21, "", p);
                 },
                 {"P: scrolls 900 in 674 px though the screen has room for it in two columns",
                  "Under: under the scroll bar of P"}},
        LintCase{"NarrowPageScrollsThoughTwoColumnsWouldFit",
                 [](uitest::WindowFixture& w) {
                     auto* p = TallPage(w, 500, 768, 1000);
                     auto* top = At<Panel>(w, "Cabecalho", 0, 0, 479, 500, "", p);
                     At<Edit>(w, "E1", 8, 8, 300, 21, "", top);
                     At<Edit>(w, "E2", 8, 800, 300, 21, "", p);
                 },
                 {"P: scrolls 1000 in 742 px though the screen has room for it in two columns of 308 px"}},
        LintCase{"WidePageMayScroll",
                 [](uitest::WindowFixture& w) {
                     auto* p = TallPage(w, 1000, 768, 1000);
                     At<Edit>(w, "E1", 8, 8, 900, 21, "", p);
                     At<Edit>(w, "E2", 8, 800, 900, 21, "", p);
                 },
                 {}},
        LintCase{"PageScrollsThoughTheScreenHasRoom",
                 [](uitest::WindowFixture& w) {
                     auto* p = At<Panel>(w, "P", 0, 0, 400, 300);
                     p->SetScrollHeight(500);
                 },
                 {"P: scrolls 500 in 300 px"}}),
    [](const ::testing::TestParamInfo<LintCase>& i) { return std::string(i.param.name); });

TEST(LayoutLint, APageTallerThanTheScreenMayScroll) {
    uitest::WindowFixture w;
    w.form->SetBounds(0, 0, 400, 700);
    auto* p = w.Add<Panel>("P");
    p->SetBounds(0, 0, 400, 700);
    p->SetScrollHeight(900);
    EXPECT_EQ(LintLayout(*w.form), std::vector<std::string>{});
    LintOptions big;
    big.screenHeight = 1200;
    EXPECT_EQ(LintLayout(*w.form, big).size(), 1u) << "a taller screen has the room";
}

// A page control whose tabs are all hidden still shows its active page, as windows that turn
// their pages from code do; the pages not shown are not checked.
TEST(LayoutLint, ThePageShownWithItsTabHiddenIsChecked) {
    uitest::WindowFixture w;
    w.form->SetBounds(0, 0, 400, 300);
    auto* pc = At<PageControl>(w, "PC", 0, 0, 400, 300);
    TabSheet* pages[2];
    for (int i = 0; i < 2; ++i) {
        pages[i] = w.Add<TabSheet>("P" + std::to_string(i), pc);
        pages[i]->SetPageControl(pc);
        pages[i]->SetBounds(2, 24, 396, 274);
        pages[i]->SetTabVisible(false);
        At<Edit>(w, "A" + std::to_string(i), 8, 8, 100, 21, "", pages[i]);
        At<Edit>(w, "B" + std::to_string(i), 50, 10, 100, 21, "", pages[i]);
    }
    pc->SetActivePage(pages[1]);
    const auto faults = LintLayout(*w.form);
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0].rfind("A1 @8,8 100x21 overlaps B1", 0), 0u) << faults[0];
}

TEST(LayoutLint, GeometryOnlyLeavesTextAndRowsAlone) {
    uitest::WindowFixture w;
    w.form->SetBounds(0, 0, 400, 300);
    At<Label>(w, "L", 8, 8, 20, 13, "Fornecedor");
    At<DBGrid>(w, "G", 0, 40, 400, 30);
    LintOptions o;
    o.geometryOnly = true;
    EXPECT_EQ(LintLayout(*w.form, o), std::vector<std::string>{});
    EXPECT_EQ(LintLayout(*w.form).size(), 2u);
}

}  // namespace
