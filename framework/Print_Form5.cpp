#include "framework/Print_Form5.h"

#include <filesystem>
#include <optional>

#include "framework/Preview.h"
#include "framework/Print_Form.form.h"
#include "framework/Print_Form5.form.h"
#include "framework/Print_FormBase.form.h"
#include "framework/RelatorioExportar.form.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/print/Report.h"
#include "platform/print/Xlsx.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"

TF_Print_Form5* F_Print_Form5 = nullptr;
TF_RelatorioExportar* F_RelatorioExportar = nullptr;

namespace {

const char* const kSobrescrever = "O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?";
const char* const kSucesso = "Relatório exportado com sucesso";

}  // namespace

// ---------------------------------------------------------------- shared base

const ui::HandlerTable& TF_Print_FormBase::Handlers() {
    return forms::Print_FormBaseHandlers<TF_Print_FormBase>(nullptr);
}

TF_Print_FormBase::TF_Print_FormBase(ui::Component* owner) : ui::Form(owner) {
    forms::LoadPrint_FormBase(*this, &Handlers());
}

void TF_Print_FormBase::FormCreate(ui::Component*) {
    if (ui::Application* app = GetApplication()) app->ProcessMessages();
    // The descendant's own handlers run behind the guard.
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this](ui::Component* s) { Executa(EventoVisualizaFilho, s); };
    B_Imprime->OnClick = [this](ui::Component* s) { Executa(EventoImprimeFilho, s); };
    BotaoClicado = false;
}

void TF_Print_FormBase::Executa(const ui::NotifyEvent& filho, ui::Component* Sender) {
    SetActiveControl(nullptr);
    if (BotaoClicado) return;
    BotaoClicado = true;
    try {
        if (filho) filho(Sender);
    } catch (...) {
        BotaoClicado = false;
        throw;
    }
    BotaoClicado = false;
}

void TF_Print_FormBase::FormKeyPress(ui::Component*, ui::Char& Key) {
    if (Key != '\r') return;
    ui::WinControl* ativo = ActiveControl();
    if (auto* grade = dynamic_cast<ui::DBGrid*>(ativo)) {
        if (grade->ColumnCount() > 0) grade->SetSelectedIndex((grade->SelectedIndex() + 1) % grade->ColumnCount());
        Key = 0;
        return;
    }
    if (EnterFicaNoMemo() && ativo && ativo->InheritsFrom("TCustomMemo")) return;
    Key = 0;
    SelectNext(ativo, true, true);
}

void TF_Print_FormBase::B_SairClick(ui::Component*) { Close(); }

// ---------------------------------------------------------------- TF_Print_Form5

TF_Print_Form5::TF_Print_Form5(ui::Component* owner) : TF_Print_FormBase(owner) {
    forms::LoadPrint_Form5(*this, &Handlers());
}

void TF_Print_Form5::Preview(ui::Component*, print::Report& Report) {
    F_Preview = ui::Create<TF_Preview>(GetApplication());
    ui::Owned<TF_Preview> viewer(F_Preview);
    viewer->Execute(Report);
}

bool TF_Print_Form5::PodeSobrescrever(const std::string& caminho) {
    if (!std::filesystem::exists(caminho)) return true;
    return ui::MessageDlg(kSobrescrever, ui::MsgDlgType::mtWarning, ui::mbYes | ui::mbNo, GetApplication()) == ui::mrYes;
}

void TF_Print_Form5::exportar_pdf(print::Report& relatorio, const std::string& caminho) {
    if (!PodeSobrescrever(caminho)) return;
    relatorio.ExportToPdf(caminho);
    ui::MessageDlg(kSucesso, ui::MsgDlgType::mtInformation, ui::mbOK, GetApplication());
}

void TF_Print_Form5::exportar_excel2(db::DataSet& Q_Registro, const std::string& caminho) {
    try {
        print::Sheet relatorio = print::DataSetToSheet(Q_Registro, "Relatório");
        print::Sheet vazia;
        vazia.name = "Planilha2";
        vazia.titleRow = false;
        print::WriteXlsx({relatorio, vazia}, caminho);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception&) {
        ui::MessageDlg("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.",
                       ui::MsgDlgType::mtInformation, ui::mbOK, GetApplication());
        return;
    }
    ui::Application* app = GetApplication();
    const int resposta = app ? app->MessageBox("Exportação concluída! \nDeseja visualizar a planilha?",
                                               ".:: Processo Concluído ::.", ui::MB_YESNO | ui::MB_ICONQUESTION)
                             : ui::mrNo;
    if (resposta == ui::mrYes) AbrePlanilha(caminho);
}

void TF_Print_Form5::exportar_excel(db::DataSet& Q_Registro, const std::string& caminho, int NumeroTotalColunas) {
    if (!PodeSobrescrever(caminho)) return;
    const int colunas = NumeroTotalColunas != 0 ? NumeroTotalColunas : Q_Registro.FieldCount();
    print::Sheet planilha;
    planilha.name = "Plan1";
    planilha.titleRow = false;
    {
        std::optional<ui::ScopedCursor> espera;
        if (ui::Application* app = GetApplication()) espera.emplace(app->GetScreen(), ui::crSQLWait);
        const core::FormatSettings fs =
            GetApplication() ? GetApplication()->GetFormatSettings() : core::FormatSettings::PtBR();
        planilha.columns.resize(static_cast<size_t>(colunas));
        Q_Registro.First();
        bool primeiro = true;
        while (!Q_Registro.Eof()) {
            // The header comes with the first record: an empty query leaves the sheet bare.
            if (primeiro) {
                std::vector<core::Variant> cabecalho;
                for (int c = 0; c < colunas; ++c) {
                    const std::string nome = Q_Registro.Fields(c).DisplayLabel();
                    auto& coluna = planilha.columns[static_cast<size_t>(c)];
                    if (coluna.width < nome.size()) coluna.width = static_cast<double>(nome.size()) + 3;
                    cabecalho.emplace_back(nome);
                }
                planilha.rows.push_back(std::move(cabecalho));
                primeiro = false;
            }
            std::vector<core::Variant> linha;
            for (int c = 0; c < colunas; ++c) {
                db::Field& f = Q_Registro.Fields(c);
                const std::string texto = f.AsString();
                auto& coluna = planilha.columns[static_cast<size_t>(c)];
                if (!f.IsNull() && coluna.width < texto.size()) coluna.width = static_cast<double>(texto.size()) + 5;
                double numero = 0;
                core::DateTime data;
                if (f.IsNull())
                    linha.emplace_back();
                else if (core::text::TryStrToFloat(texto, numero, fs))
                    linha.emplace_back(f.Value().AsFloat());
                else if (core::text::TryStrToDate(texto, data, fs))
                    linha.emplace_back(f.Value().AsDateTime());
                else
                    linha.emplace_back(texto);
            }
            planilha.rows.push_back(std::move(linha));
            Q_Registro.Next();
        }
    }
    print::WriteXlsx({planilha}, caminho);
    ui::MessageDlg(kSucesso, ui::MsgDlgType::mtInformation, ui::mbOK, GetApplication());
}

void TF_Print_Form5::exportar_relatorio(db::DataSet* Q_Registro, print::Report* relatorio, int NumeroTotalColunas) {
    F_RelatorioExportar = ui::Create<TF_RelatorioExportar>(GetApplication());
    ui::Owned<TF_RelatorioExportar> dialogo(F_RelatorioExportar);
    dialogo->Q_Registro = Q_Registro;
    dialogo->ppRelatorio = relatorio;
    dialogo->NumeroTotalColunas = NumeroTotalColunas;
    dialogo->ShowModal();
}

void AbrePlanilha(const std::string& caminho) {
    if (os::ShellOpen(caminho) >= 0) return;
    ui::Application* app = nullptr;
    ui::MessageRequest r;
    r.text = "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\nVerifique se algum destes softwares estão instalado!";
    r.caption = ".:: Advertência ::.";
    r.icon = ui::MessageIcon::Warning;
    r.buttons = {ui::mrOk};
    if (ui::Interaction* pessoa = app ? &app->GetInteraction() : ui::Interaction::Current()) pessoa->MessageBox(r);
}

// ---------------------------------------------------------------- TF_Print_Form

const ui::HandlerTable& TF_Print_Form::Handlers() {
    return forms::Print_FormHandlers<TF_Print_Form>(&TF_Print_FormBase::Handlers());
}

TF_Print_Form::TF_Print_Form(ui::Component* owner) : TF_Print_FormBase(owner) {
    forms::LoadPrint_Form(*this, &Handlers());
}

void TF_Print_Form::FormShow(ui::Component*) {
    // Every window may print.
    B_Imprime->SetEnabled(true);
    B_Visualiza->SetEnabled(true);
}

// ---------------------------------------------------------------- TF_RelatorioExportar

const ui::HandlerTable& TF_RelatorioExportar::Handlers() {
    return forms::RelatorioExportarHandlers<TF_RelatorioExportar>(&TF_Consult_Form5::Handlers());
}

TF_RelatorioExportar::TF_RelatorioExportar(ui::Component* owner) : TF_Consult_Form5(owner) {
    forms::LoadRelatorioExportar(*this, &Handlers());
    ui::Application* app = dynamic_cast<ui::Application*>(owner);
    exportador_ = ui::Create<TF_Print_Form5>(app ? static_cast<ui::Component*>(app) : owner);
    exportador_->SetVisible(false);
    F_Print_Form5 = exportador_;
    FreeNotification(exportador_);
}

TF_RelatorioExportar::~TF_RelatorioExportar() {
    if (exportador_ && !exportador_->Destroying()) {
        RemoveFreeNotification(exportador_);
        exportador_->Free();
    }
    if (F_Print_Form5 == exportador_) F_Print_Form5 = nullptr;
    if (F_RelatorioExportar == this) F_RelatorioExportar = nullptr;
}

void TF_RelatorioExportar::Notification(ui::Component* component, ui::Operation operation) {
    if (operation == ui::Operation::opRemove && component == exportador_) exportador_ = nullptr;
    TF_Consult_Form5::Notification(component, operation);
}

void TF_RelatorioExportar::FormShow(ui::Component* Sender) {
    TF_Consult_Form5::FormShow(Sender);
    cxComboFormaExportar->SetItemIndex(0);
}

void TF_RelatorioExportar::b_arquivoClick(ui::Component*) {
    if (SaveDialog1->Execute()) caminho->SetText(SaveDialog1->FileName());
}

void TF_RelatorioExportar::B_LocalizaClick(ui::Component* Sender) {
    TF_Consult_Form5::B_LocalizaClick(Sender);
    const std::string destino = caminho->Text();
    if (destino.empty()) {
        ui::MessageDlg("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!",
                       ui::MsgDlgType::mtInformation, ui::mbOK, GetApplication());
        if (caminho->CanFocus()) caminho->SetFocus();
        return;
    }
    if (!exportador_) return;
    if (cxComboFormaExportar->Text() == "PDF") {
        if (!ppRelatorio) return;
        // ".pdf" only when the chosen path lacks it.
        const bool temExtensao = destino.size() >= 4 && core::text::LowerCase(destino.substr(destino.size() - 4)) == ".pdf";
        exportador_->exportar_pdf(*ppRelatorio, temExtensao ? destino : destino + ".pdf");
    } else if (Q_Registro) {
        exportador_->exportar_excel2(*Q_Registro, destino);
    }
}
