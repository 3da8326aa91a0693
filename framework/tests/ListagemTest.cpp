#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "framework/EntryGrid5.h"
#include "framework/Listagem.h"
#include "framework/Preview.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/print/Preview.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/GridView.h"

namespace {

double Mm(double unidades) { return 10.0 + UnidadesParaMm(unidades); }  // after the left margin

class ListagemTest : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        Dono("CREATE TABLE ORVEX.LIST_ANIMAL (CODIGO NUMBER(9), NOME VARCHAR2(40), PESO NUMBER(12,2), OBS VARCHAR2(60))");
        for (int i = 1; i <= 3; ++i)
            Sql("INSERT INTO ORVEX.LIST_ANIMAL VALUES (" + std::to_string(i) + ", 'Animal " + std::to_string(i) +
                "', " + std::to_string(400 + i) + ".5, 'obs')");
        janela = ui::Create<ui::Form>(&ModuleApplication());
        grade = ui::Create<ui::DBGrid>(janela);
        grade->SetParent(janela);
        query.SetDatabaseName("Data_Base");
        query.SQL().SetText("SELECT CODIGO, NOME, PESO, OBS FROM ORVEX.LIST_ANIMAL ORDER BY CODIGO");
        fonte.SetDataSet(&query);
        query.Open();
    }
    void TearDown() override {
        janela->Free();
        ModuloCarregadoTest::TearDown();
    }
    // The x of every header title on the first page, by text.
    static std::vector<std::pair<std::string, double>> Titulos(const print::Document& doc) {
        std::vector<std::pair<std::string, double>> r;
        for (const auto& item : doc.Pages.at(0).items)
            if (auto* t = std::get_if<print::TextItem>(&item); t && t->name.rfind("QRLabel", 0) == 0 &&
                                                              t->name != "QRLabelTitulo" && t->name.size() <= 9)
                r.emplace_back(t->text, t->x);
        return r;
    }

    ui::Form* janela = nullptr;
    ui::DBGrid* grade = nullptr;
    db::Query query;
    db::DataSource fonte;
};

TEST_F(ListagemTest, ColumnsFollowWithAGapOfTenAndTurnLandscapeOnceThenDropWhatNeverFits) {
    grade->SetDataSource(&fonte);
    grade->AddColumn("CODIGO", "Código", 100);
    grade->AddColumn("NOME", "Nome", 400);
    grade->AddColumn("PESO", "Peso", 300);  // 521 + 300 > 718: landscape
    grade->AddColumn("OBS", "Observação", 600);  // 831 + 600 > 1046: dropped
    grade->AddColumn("NOME", "Nome de novo", 100);  // still fits at 831
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(*grade);
    listagem.QRLabelTitulo.SetCaption("Animais");
    print::Document doc = listagem.Prepare();
    ASSERT_GE(doc.PageCount(), 1);
    EXPECT_EQ(doc.Pages[0].width, 297) << "landscape";
    auto titulos = Titulos(doc);
    ASSERT_EQ(titulos.size(), 4u);
    const std::pair<const char*, double> esperado[] = {{"Código", 1}, {"Nome", 111}, {"Peso", 521}, {"Nome de novo", 831}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(titulos[i].first, esperado[i].first);
        EXPECT_NEAR(titulos[i].second, Mm(esperado[i].second), 0.01) << esperado[i].first;
    }
    EXPECT_FALSE(doc.Pages[0].HasText("Observação"));
    EXPECT_TRUE(doc.Pages[0].HasText("Animais"));
    EXPECT_TRUE(doc.Pages[0].HasText("Animal 3"));
    // The footer's issue and page items moved right by the gained width.
    const print::TextItem* pagina = doc.Pages[0].FindText("QRLabelPagina");
    ASSERT_NE(pagina, nullptr);
    EXPECT_NEAR(pagina->x, Mm(600 + 328), 0.01);
    const print::TextItem* peso = doc.Pages[0].FindText("QRDBText3");
    ASSERT_NE(peso, nullptr);
    EXPECT_EQ(peso->alignment, print::Alignment::Right) << "numbers right-aligned";
}

TEST_F(ListagemTest, AGridThatFitsStaysPortrait) {
    grade->SetDataSource(&fonte);
    grade->AddColumn("CODIGO", "Código", 300);
    grade->AddColumn("NOME", "Nome", 407);  // 311 + 407 = 718: fits exactly
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(*grade);
    print::Document doc = listagem.Prepare();
    EXPECT_EQ(doc.Pages.at(0).width, 210);
    EXPECT_EQ(Titulos(doc).size(), 2u);
    EXPECT_NEAR(doc.Pages[0].FindText("QRLabelPagina")->x, Mm(600), 0.01);
}

TEST_F(ListagemTest, HiddenColumnsAndAlignmentDifferByGeneration) {
    grade->SetDataSource(&fonte);
    grade->AddColumn("CODIGO", "Código", 100);
    grade->AddColumn("NOME", "Nome", 200)->SetVisible(false);
    grade->AddColumn("OBS", "Obs", 200)->SetAlignment(ui::Alignment::taCenter);
    TF_Listagem5 nova;
    nova.CriaRelatorio(*grade);
    TF_Listagem antiga;
    antiga.CriaRelatorio(*grade);
    auto novaDoc = nova.Prepare();
    auto antigaDoc = antiga.Prepare();
    EXPECT_EQ(Titulos(novaDoc).size(), 3u) << "TF_Listagem5 lists a hidden column";
    EXPECT_EQ(Titulos(antigaDoc).size(), 2u);
    EXPECT_EQ(novaDoc.Pages[0].FindText("QRDBText3")->alignment, print::Alignment::Left);
    EXPECT_EQ(antigaDoc.Pages[0].FindText("QRDBText2")->alignment, print::Alignment::Center);

    // The grid pack's view right-aligns a text column.
    ui::cxGridDBTableView view(janela);
    view.SetDataSource(&fonte);
    view.CreateColumn("colNome", "NOME", "Nome")->SetWidth(200);
    TF_Listagem5 pacote;
    pacote.CriaRelatorio(view);
    EXPECT_EQ(pacote.Prepare().Pages.at(0).FindText("QRDBText1")->alignment, print::Alignment::Right);
}

TEST_F(ListagemTest, NoDataSourceGivesHeaderAndFooterOnlyAndTheLogoIsReadOnce) {
    TF_Listagem5 vazia;
    vazia.CriaRelatorio(*grade);
    print::Document doc = vazia.Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_TRUE(Titulos(doc).empty());
    EXPECT_TRUE(doc.Pages[0].HasText("Emissão:"));

    for (int i = 4; i <= 150; ++i)
        Sql("INSERT INTO ORVEX.LIST_ANIMAL VALUES (" + std::to_string(i) + ", 'Animal', 1, NULL)");
    query.Close();
    query.Open();
    grade->SetDataSource(&fonte);
    grade->AddColumn("CODIGO", "Código", 100);
    TF_Listagem5 longa;
    longa.CriaRelatorio(*grade);
    EXPECT_GT(longa.Prepare().PageCount(), 2);
    EXPECT_EQ(longa.LeiturasLogotipo(), 1);
}

// The column titles sit on a silver band and each record on a white one, with the heights
// and the detail font of each generation.
TEST_F(ListagemTest, BandsCarryTheirBackgroundColoursAndHeights) {
    grade->SetDataSource(&fonte);
    grade->AddColumn("NOME", "Nome", 200);
    struct Caso {
        const char* geracao;
        double alturaTitulos, alturaDetalhe, fontePx;
    };
    const Caso casos[] = {{"TF_Listagem5", 20, 17, 13}, {"TF_Listagem", 18, 14, 12}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.geracao);
        std::unique_ptr<TF_Listagem5> nova;
        std::unique_ptr<TF_Listagem> antiga;
        print::Document doc;
        if (std::string(c.geracao) == "TF_Listagem5") {
            nova = std::make_unique<TF_Listagem5>();
            nova->CriaRelatorio(*grade);
            doc = nova->Prepare();
        } else {
            antiga = std::make_unique<TF_Listagem>();
            antiga->CriaRelatorio(*grade);
            doc = antiga->Prepare();
        }
        ASSERT_EQ(doc.PageCount(), 1);
        std::vector<const print::RectItem*> titulos, detalhes;
        for (const auto& item : doc.Pages[0].items)
            if (auto* r = std::get_if<print::RectItem>(&item)) {
                if (r->name == "ColumnHeaderBand1") titulos.push_back(r);
                if (r->name == "DetailBand1") detalhes.push_back(r);
            }
        ASSERT_EQ(titulos.size(), 1u);
        EXPECT_TRUE(titulos[0]->filled);
        EXPECT_EQ(titulos[0]->fillColor, 0xC0C0C0u) << "silver";
        EXPECT_NEAR(titulos[0]->height, UnidadesParaMm(c.alturaTitulos), 1e-9);
        ASSERT_EQ(detalhes.size(), 3u) << "one white band behind each record";
        for (const print::RectItem* d : detalhes) {
            EXPECT_EQ(d->fillColor, 0xFFFFFFu);
            EXPECT_NEAR(d->height, UnidadesParaMm(c.alturaDetalhe), 1e-9);
        }
        EXPECT_LT(detalhes[0]->y, detalhes[1]->y);
        const print::TextItem* dado = doc.Pages[0].FindText("QRDBText1");
        ASSERT_NE(dado, nullptr);
        EXPECT_NEAR(dado->font.size, c.fontePx * 72.0 / 96.0, 1e-9);
        EXPECT_EQ(dado->font.family, "Arial");
    }
}

// ---------------------------------------------------------------- TF_Preview

class PreviewTest : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            print::TextItem t;
            t.text = "pág " + std::to_string(i + 1);
            doc.AddPage().items.push_back(t);
        }
    }
    print::Document doc;
};

TEST_F(PreviewTest, OpensOnceNavigatesZoomsAndPrints) {
    os::RecordingShellSink shell;
    os::ScopedShellSink escopo(shell);
    F_Preview = ui::Create<TF_Preview>(&ModuleApplication());
    pessoa.OnModal("F_Preview", [&](ui::Form& f) {
        auto& p = static_cast<TF_Preview&>(f);
        EXPECT_EQ(p.Caption(), "Visualização");
        EXPECT_EQ(p.Producoes(), 1) << "the pages are produced as the window opens";
        EXPECT_EQ(p.NumEdit1->Text(), "1");
        EXPECT_EQ(p.AdrockComboBox1->Text(), "Largura da Página");
        ui::Dispatch::Click(*p.SpeedButton5);
        EXPECT_EQ(p.NumEdit1->Text(), "2");
        ui::Dispatch::Click(*p.SpeedButton6);
        EXPECT_EQ(p.NumEdit1->Text(), "3");
        ui::Dispatch::Focus(*p.AdrockComboBox1);
        ui::Dispatch::Focus(*p.NumEdit1);
        EXPECT_EQ(p.Producoes(), 1) << "focus back in the page box produces nothing again";

        p.AdrockComboBox1->SetItemIndex(2);  // Tamanho Normal
        ui::Dispatch::Run(&p, [&] { p.AdrockComboBox1Change(p.AdrockComboBox1); });
        const double normal = p.Modelo()->Zoom();
        p.AdrockComboBox1->SetItemIndex(7);  // 100%
        ui::Dispatch::Run(&p, [&] { p.AdrockComboBox1Change(p.AdrockComboBox1); });
        EXPECT_EQ(p.Modelo()->Zoom(), normal);
        EXPECT_TRUE(p.NumEdit1->Focused()) << "the zoom hands the focus back to the page box";

        // Ctrl+Shift+End is End: the bottom of the page, not the last page.
        ui::Dispatch::Click(*p.SpeedButton3);
        ui::Dispatch::Key(f, ui::VK_END, ui::ssCtrl | ui::ssShift);
        EXPECT_EQ(p.NumEdit1->Text(), "1");
        EXPECT_EQ(p.VertPosition(), p.VertRange() - p.ClientHeight());
        ui::Dispatch::Key(f, ui::VK_END, ui::ssCtrl);
        EXPECT_EQ(p.NumEdit1->Text(), "3");
        // Page Down at the bottom of the last page keeps the last page and scrolls to the top.
        ui::Dispatch::Key(f, ui::VK_END);
        ui::Dispatch::Key(f, ui::VK_NEXT);
        EXPECT_EQ(p.NumEdit1->Text(), "3");
        EXPECT_EQ(p.VertPosition(), 0);
        ui::Dispatch::Key(f, ui::VK_PRIOR);  // at the top: previous page, shown at its bottom
        EXPECT_EQ(p.NumEdit1->Text(), "2");
        EXPECT_GT(p.VertPosition(), 0);
        p.NumEdit1->SetText("1");
        ui::Dispatch::Key(f, ui::VK_RETURN);
        EXPECT_EQ(p.Modelo()->PageNo(), 1);

        pessoa.ExpectPrintDialog(true);
        ui::Dispatch::Key(f, 'P', ui::ssCtrl);
        ui::Dispatch::Key(f, ui::VK_ESCAPE);
    });
    F_Preview->Execute(doc);
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].kind, os::ShellRequest::Kind::Print);
    F_Preview->Free();
    EXPECT_EQ(F_Preview, nullptr);
}

}  // namespace

namespace {

TEST_F(ListagemTest, BrowsePrintoutShowsTheTitledListingInTheViewer) {
    ASSERT_TRUE(ListagemAutomatica) << "installed at module start-up";
    grade->SetDataSource(&fonte);
    grade->AddColumn("NOME", "Nome", 200);
    ListagemAutomaticaPedido pedido;
    pedido.Titulo = "Listagem Animais";
    pedido.Grid = grade;
    pessoa.OnModal("F_Preview", [](ui::Form& f) {
        auto& p = static_cast<TF_Preview&>(f);
        const print::Page* pagina = p.Modelo()->CurrentPage();
        ASSERT_NE(pagina, nullptr);
        EXPECT_TRUE(pagina->HasText("Listagem Animais"));
        EXPECT_TRUE(pagina->HasText("Animal 2"));
        ui::Dispatch::Key(f, ui::VK_ESCAPE);
    });
    ListagemAutomatica(pedido);
    EXPECT_EQ(F_Listagem5, nullptr);
}

}  // namespace
