#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/Print_Form5.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/print/Report.h"
#include "platform/print/tests/TestFiles.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Menus.h"

namespace {

// A report window as a business subsystem derives it.
class JanelaRelatorio : public TF_Print_Form5 {
public:
    explicit JanelaRelatorio(ui::Component* owner) : TF_Print_Form5(owner) {
        SetName("F_JanelaRelatorio");
        Edit1 = ui::Create<ui::Edit>(this);
        Edit1->SetName("Edit1");
        Edit1->SetParent(this);
        Grade = ui::Create<ui::DBGrid>(this);
        Grade->SetParent(this);
        B_Visualiza->OnClick = [this](ui::Component*) {
            ++visualizacoes;
            if (falha) throw core::Exception("relatório sem dados");
            ui::Dispatch::Click(*B_Visualiza);  // the second click while the first runs
        };
    }
    ui::Edit* Edit1;
    ui::DBGrid* Grade;
    int visualizacoes = 0;
    bool falha = false;
};

class PrintFormTest : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        Dono("CREATE TABLE ORVEX.EXP_TITULO (NUMERO VARCHAR2(10), VALOR NUMBER(12,2), VENCIMENTO DATE, QTDE NUMBER(5))");
        Sql("INSERT INTO ORVEX.EXP_TITULO VALUES ('NF 1', 1234.5, TO_DATE('10/03/2026','DD/MM/YYYY'), 7)");
        query.SetDatabaseName("Data_Base");
        query.SQL().SetText("SELECT NUMERO, VALOR, VENCIMENTO, QTDE FROM ORVEX.EXP_TITULO");
        query.Open();
        janela = ui::Create<JanelaRelatorio>(&ModuleApplication());
    }
    void TearDown() override {
        janela->Free();
        ModuloCarregadoTest::TearDown();
    }
    std::string Arquivo(const std::string& nome) { return dir.File(nome); }

    testfiles::TempDir dir;
    db::Query query;
    JanelaRelatorio* janela = nullptr;
};

TEST_F(PrintFormTest, VisualizaRunsOnceAtATimeAndAFailureReleasesTheGuard) {
    janela->Show();
    ui::Dispatch::Click(*janela->B_Visualiza);
    EXPECT_EQ(janela->visualizacoes, 1) << "the second click found the run still going";
    janela->falha = true;
    // The failure reaches the module's error window.
    pessoa.OnModal("F_Erro", [](ui::Form& f) { ui::Dispatch::CloseWindow(f); });
    EXPECT_FALSE(ui::Dispatch::Click(*janela->B_Visualiza));
    EXPECT_FALSE(janela->BotaoClicadoAgora());
    janela->falha = false;
    ui::Dispatch::Click(*janela->B_Visualiza);
    EXPECT_EQ(janela->visualizacoes, 3);
}

TEST_F(PrintFormTest, EnterMovesOnAndCyclesGridColumns) {
    db::DataSource fonte(&query);
    janela->Grade->SetDataSource(&fonte);
    janela->Show();
    ui::Dispatch::Focus(*janela->Grade);
    janela->Grade->SetSelectedIndex(janela->Grade->ColumnCount() - 1);
    ui::Dispatch::Key(*janela, ui::VK_RETURN);
    EXPECT_EQ(janela->Grade->SelectedIndex(), 0) << "from the last column to the first";
    EXPECT_TRUE(janela->Grade->Focused());
    ui::Dispatch::Focus(*janela->Edit1);
    ui::Dispatch::Key(*janela, ui::VK_RETURN);
    EXPECT_FALSE(janela->Edit1->Focused()) << "Enter moves on and presses nothing";
    janela->Grade->SetDataSource(nullptr);
}

TEST_F(PrintFormTest, SpreadsheetExportWritesTypedCellsAndOffersToOpenIt) {
    os::RecordingShellSink shell;
    os::ScopedShellSink escopo(shell);
    const std::string caminho = Arquivo("titulos.xlsx");
    pessoa.ExpectMessage("Exportação concluída! \nDeseja visualizar a planilha?", ui::mrYes);
    janela->exportar_excel2(query, caminho);
    const std::string wb = testfiles::ZipEntry(caminho, "xl/workbook.xml");
    EXPECT_NE(wb.find("name=\"Relatório\""), std::string::npos);
    const std::string folha = testfiles::ZipEntry(caminho, "xl/worksheets/sheet1.xml");
    EXPECT_NE(folha.find("<c r=\"B2\"><v>1234.5</v></c>"), std::string::npos) << "money as a number: " << folha;
    EXPECT_NE(folha.find("<c r=\"D2\"><v>7</v></c>"), std::string::npos);
    const size_t data = folha.find("<c r=\"C2\" s=\"");
    ASSERT_NE(data, std::string::npos) << "the due date is a date cell";
    EXPECT_NE(folha.find("<v>46091</v>", data), std::string::npos);
    EXPECT_NE(testfiles::ZipEntry(caminho, "xl/sharedStrings.xml").find("VENCIMENTO"), std::string::npos);
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].kind, os::ShellRequest::Kind::Open);
}

TEST_F(PrintFormTest, SpreadsheetExportFailureIsItsOwnMessage) {
    pessoa.ExpectMessage(
        "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.");
    janela->exportar_excel2(query, Arquivo("nao/existe/x.xlsx"));
}

TEST_F(PrintFormTest, AutomationExportLeavesAnEmptyQueryWithoutHeaderAndAsksBeforeOverwriting) {
    const std::string caminho = Arquivo("auto.xlsx");
    pessoa.ExpectMessage("Relatório exportado com sucesso");
    janela->exportar_excel(query, caminho, 0);
    const std::string folha = testfiles::ZipEntry(caminho, "xl/worksheets/sheet1.xml");
    EXPECT_NE(folha.find("<c r=\"B2\"><v>1234.5</v></c>"), std::string::npos) << folha;
    EXPECT_NE(testfiles::ZipEntry(caminho, "xl/sharedStrings.xml").find("NUMERO"), std::string::npos);

    const auto antes = std::filesystem::last_write_time(caminho);
    const auto tamanho = std::filesystem::file_size(caminho);
    pessoa.ExpectMessage("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?", ui::mrNo);
    Sql("DELETE FROM ORVEX.EXP_TITULO");
    query.Close();
    query.Open();
    janela->exportar_excel(query, caminho, 0);
    EXPECT_EQ(std::filesystem::file_size(caminho), tamanho) << "No leaves the file untouched";
    EXPECT_EQ(std::filesystem::last_write_time(caminho), antes);

    pessoa.ExpectMessage("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?", ui::mrYes);
    pessoa.ExpectMessage("Relatório exportado com sucesso");
    janela->exportar_excel(query, caminho, 0);
    EXPECT_EQ(testfiles::ZipEntry(caminho, "xl/worksheets/sheet1.xml").find("<c r=\"A1\""), std::string::npos)
        << "no header without a first record";
}

TEST_F(PrintFormTest, ExportDialogAppendsPdfOnlyWhenMissingAndRefusesAnEmptyPath) {
    print::Report relatorio;
    relatorio.Band(print::BandType::Title).Add<print::ReportLabel>("L").SetCaption("Títulos");
    struct Caso {
        std::string digitado;
        std::string gravado;
    };
    const Caso casos[] = {{Arquivo("a.pdf"), Arquivo("a.pdf")}, {Arquivo("b"), Arquivo("b.pdf")},
                          {Arquivo("c.PDF"), Arquivo("c.PDF")}};
    pessoa.OnModal("F_RelatorioExportar", [&](ui::Form& f) {
        auto& d = static_cast<TF_RelatorioExportar&>(f);
        EXPECT_EQ(d.cxComboFormaExportar->Text(), "Excel");
        pessoa.ExpectMessage("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!");
        ui::Dispatch::Click(*d.B_Localiza);
        EXPECT_TRUE(d.caminho->Focused());
        d.cxComboFormaExportar->SetItemIndex(1);
        for (const Caso& c : casos) {
            d.caminho->SetText(c.digitado);
            pessoa.ExpectMessage("Relatório exportado com sucesso");
            ui::Dispatch::Click(*d.B_Localiza);
            EXPECT_TRUE(std::filesystem::exists(c.gravado)) << c.gravado;
            EXPECT_FALSE(std::filesystem::exists(c.gravado + ".pdf"));
        }
        EXPECT_TRUE(f.Visible()) << "the dialog stays open";
        ui::Dispatch::Click(*d.B_Sair);
    });
    janela->exportar_relatorio(&query, &relatorio, 0);
    EXPECT_EQ(F_RelatorioExportar, nullptr);
    EXPECT_EQ(F_Print_Form5, nullptr) << "the invisible exporter goes with the dialog";
}

// The older base: Enter leaves even a memo, and its menu carries no action of its own, so
// Esc closes nothing until a descendant binds it.
TEST_F(PrintFormTest, OlderBaseMovesOutOfMemosAndLeavesItsMenuToDescendants) {
    auto* antiga = ui::Create<TF_Print_Form>(&ModuleApplication());
    ui::Owned<TF_Print_Form> dono(antiga);
    auto* memo = ui::Create<ui::Memo>(antiga);
    memo->SetName("Memo1");
    memo->SetParent(antiga);
    auto* edit = ui::Create<ui::Edit>(antiga);
    edit->SetName("Edit1");
    edit->SetParent(antiga);
    int impressoes = 0;
    antiga->B_Imprime->OnClick = [&](ui::Component*) { ++impressoes; };
    antiga->Imprime1->OnClick = [&](ui::Component*) { antiga->B_Imprime->Click(); };
    antiga->FormCreate(antiga);
    antiga->Show();
    EXPECT_EQ(antiga->PopupMenu1->Items().Count(), 3);
    const std::pair<ui::MenuItem*, const char*> atalhos[] = {
        {antiga->Visualiza1, "Ctrl+L"}, {antiga->Imprime1, "Ctrl+P"}, {antiga->Sair1, "Esc"}};
    for (const auto& [item, atalho] : atalhos)
        EXPECT_EQ(ui::ShortCutToText(item->GetShortCut()), atalho) << item->Name();

    ui::Dispatch::Focus(*memo);
    ui::Dispatch::Key(*antiga, ui::VK_RETURN);
    EXPECT_FALSE(memo->Focused()) << "Enter leaves the memo in the older base";
    ui::Dispatch::Key(*antiga, 'P', ui::ssCtrl);
    EXPECT_EQ(impressoes, 1) << "the descendant's binding, through the guard";
    ui::Dispatch::Key(*antiga, ui::VK_ESCAPE);
    EXPECT_TRUE(antiga->Visible()) << "the base binds nothing to Sair1";
}

// The dialog is a consultation window: its search button saves, the detail and print
// buttons are out of sight, and the base's Esc and the save's hand-over of the focused
// editor still work.
TEST_F(PrintFormTest, ExportDialogIsAConsultationWindowWhoseSearchButtonSaves) {
    pessoa.OnModal("F_RelatorioExportar", [&](ui::Form& f) {
        auto& d = static_cast<TF_RelatorioExportar&>(f);
        EXPECT_TRUE(d.InheritsFrom("TF_Consult_Form5"));
        EXPECT_EQ(d.Caption(), "Exportar");
        EXPECT_EQ(d.FindComponent("B_Localiza"), d.B_Localiza) << "the base's button, not a second one";
        EXPECT_EQ(d.B_Localiza->Caption(), "&Salvar");
        EXPECT_EQ(d.B_Localiza->Hint(), "Salvar");
        EXPECT_TRUE(d.B_Localiza->Visible());
        EXPECT_FALSE(d.b_detalhe->Visible());
        EXPECT_FALSE(d.b_imprime->Visible());
        EXPECT_FALSE(d.b_grafico->Visible());
        EXPECT_EQ(d.SaveDialog1->DefaultExt(), "xlsx");

        // The chosen file becomes the path; the typed path is saved as a workbook.
        pessoa.ExpectFileDialog(Arquivo("dialogo.xlsx"));
        ui::Dispatch::Click(*d.b_arquivo);
        EXPECT_EQ(d.caminho->Text(), Arquivo("dialogo.xlsx"));
        ui::Dispatch::Focus(*d.caminho);
        pessoa.ExpectMessage("Exportação concluída! \nDeseja visualizar a planilha?", ui::mrNo);
        ui::Dispatch::Click(*d.B_Localiza);
        EXPECT_EQ(d.ActiveControl(), nullptr) << "the base's search handler ran first";
        EXPECT_NE(testfiles::ZipEntry(Arquivo("dialogo.xlsx"), "xl/sharedStrings.xml").find("NF 1"), std::string::npos);
        ui::Dispatch::Key(f, ui::VK_ESCAPE);
    });
    janela->exportar_relatorio(&query, nullptr, 0);
    EXPECT_EQ(F_RelatorioExportar, nullptr);
}

}  // namespace
