#include "framework/Erro.h"

#include "framework/ORVEX.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

void ExecutaBloco(const std::string& bloco) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add(bloco);
    q.ExecSQL();
}

}  // namespace

TF_Erro::TF_Erro(ui::Component* owner) : ui::Form(owner) {
    SetName("F_Erro");
    SetCaption("Mensagem");
    SetBorderStyle(ui::BorderStyle::bsNone);
    SetColor(ui::clWhite);
    SetBounds(0, 0, 479, 208);
    SetPosition(ui::Position::poScreenCenter);
    Image1 = ui::Create<ui::Image>(this);
    Image1->SetName("Image1");
    Image1->SetParent(this);
    Image1->SetAlign(ui::Align::alClient);
    Image2 = ui::Create<ui::Image>(this);
    Image2->SetName("Image2");
    Image2->SetParent(this);
    PopupMenu1 = ui::Create<ui::PopupMenu>(this);
    PopupMenu1->SetName("PopupMenu1");
    Copiarinformaestcnicas1 = PopupMenu1->AddItem("Copiarinformaestcnicas1", "Copiar informações técnicas", "",
                                                  [this](ui::Component* s) { Copiarinformaestcnicas1Click(s); });
    Fechar1 = PopupMenu1->AddItem("Fechar1", "Fechar", "Enter", [this](ui::Component* s) { SpeedButton1Click(s); });
    Memo1 = ui::Create<ui::Memo>(this);
    Memo1->SetName("Memo1");
    Memo1->SetParent(this);
    Memo1->SetReadOnly(true);
    Memo1->SetPopupMenu(PopupMenu1);
    SpeedButton1 = ui::Create<ui::SpeedButton>(this);
    SpeedButton1->SetName("SpeedButton1");
    SpeedButton1->SetParent(this);
    SpeedButton1->SetCaption("&OK");
    SpeedButton1->SetFlat(true);
    SpeedButton1->OnClick = [this](ui::Component* s) { SpeedButton1Click(s); };
}

void TF_Erro::Translate(ui::Component* /*Sender*/, const std::exception& E) {
    if (dynamic_cast<const core::Abort*>(&E)) return;
    const std::string bruta = E.what();
    if (bruta.find("CTB_ONLINE") != std::string::npos) {
        TrataContabilizacao();
        return;
    }
    sMensagemTecnica = bruta;
    std::string texto = bruta;
    try {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("select orvex.pkg_erro.mensagem_erro(:1) mensagem from dual");
        q.ParamByName("1").SetAsString(bruta);
        q.Open();
        texto = q.FieldByName("mensagem").AsString();
    } catch (...) {
        // Without the translation (the connection may be what failed) the raw text is
        // still worth showing.
        texto = bruta;
    }
    Memo1->SetText(texto);
    ShowModal();
}

void TF_Erro::TrataContabilizacao() {
    ExecutaBloco(std::string("BEGIN") + "  ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;" + "END;");
    std::exception_ptr falha;
    try {
        ui::Application* app = GetApplication();
        F_ProcessarContabilizacaoInconsistencia =
            ui::Create<TF_ProcessarContabilizacaoInconsistencia>(app ? static_cast<ui::Component*>(app) : Owner());
        db::Query& q = *F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
        q.Close();
        q.Open();
        if (!q.IsEmpty()) F_ProcessarContabilizacaoInconsistencia->ShowModal();
    } catch (...) {
        falha = std::current_exception();
    }
    // Released and cleared whether the listing worked or not.
    TF_ProcessarContabilizacaoInconsistencia* janela = F_ProcessarContabilizacaoInconsistencia;
    F_ProcessarContabilizacaoInconsistencia = nullptr;
    if (janela) janela->Free();
    ExecutaBloco(std::string("BEGIN") + "  ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;" +
                 "  DELETE ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO;" + "END;");
    if (falha) std::rethrow_exception(falha);
}

void TF_Erro::SpeedButton1Click(ui::Component*) { SetModalResult(ui::mrOk); }

void TF_Erro::Copiarinformaestcnicas1Click(ui::Component*) {
    std::string texto = "****** Mensagem Exibida ******\r\n";
    texto += Memo1->Text() + "\r\n";
    texto += "\r\n";
    texto += "****** Mensagem Técnica ******\r\n";
    texto += sMensagemTecnica + "\r\n";
    ui::Clipboard::SetAsText(texto);
}

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(ui::Component* owner)
    : TF_Single_Form5(owner) {
    SetName("F_ProcessarContabilizacaoInconsistencia");
    SetCaption("Inconsistências Contábeis");
    Q_Inconsistencia = new db::Query();
    Q_Inconsistencia->SetDatabaseName("Data_Base");
    Q_Inconsistencia->SQL().Add("select a.*, substr(a.descricao_erro, 1, 250) descricao");
    Q_Inconsistencia->SQL().Add("from orvex_fis.inconsistencia_contabilizacao a");
    Q_Inconsistencia->SQL().Add("order by a.data, a.especie");
    DS_Inconsistencia = new db::DataSource(Q_Inconsistencia);
    OnCreate = [this](ui::Component* s) { FormCreate(s); };
    OnShow = [this](ui::Component* s) { FormShow(s); };
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    delete DS_Inconsistencia;
    delete Q_Inconsistencia;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(ui::Component* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    sEmpresaContabil = NomeEmpresa(RetornaEmpresa().AsFloat());
    const core::FormatSettings& fs = GetApplication() ? GetApplication()->GetFormatSettings() : core::FormatSettings::PtBR();
    const std::string inicio = core::text::DateToStr(DataServidor(), fs);
    sPeriodoContabil = inicio + " a " + core::text::DateToStr(DataServidor(), fs);
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(ui::Component* Sender) { TF_Single_Form5::FormShow(Sender); }
