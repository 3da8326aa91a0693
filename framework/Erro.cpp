#include "framework/Erro.h"

#include "framework/Erro.form.h"
#include "framework/ProcessarContabilizacaoInconsistencia.form.h"
#include "framework/JanelaBase.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/GridView.h"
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

// Built on first use: the window may be made while the module's globals are still being set up.
const ui::HandlerTable& TF_Erro::Handlers() {
    return forms::ErroHandlers<TF_Erro>(nullptr);
}

TF_Erro::TF_Erro(ui::Component* owner) : ui::Form(owner) {
    forms::LoadErro(*this, &Handlers());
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

const ui::HandlerTable& TF_ProcessarContabilizacaoInconsistencia::Handlers() {
    return forms::ProcessarContabilizacaoInconsistenciaHandlers<TF_ProcessarContabilizacaoInconsistencia>(&TF_Single_Form5::Handlers());
}

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(ui::Component* owner)
    : TF_Single_Form5(owner) {
    forms::LoadProcessarContabilizacaoInconsistencia(*this, &Handlers());
    MontaRelatorio();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    // The grid's view reads the data source until it goes.
    cxGrid1DBTableView1->SetDataSource(nullptr);
    Relatorio.reset();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(ui::Component* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    sEmpresaContabil = NomeEmpresa(RetornaEmpresa().AsFloat());
    const core::FormatSettings& fs = GetApplication() ? GetApplication()->GetFormatSettings() : core::FormatSettings::PtBR();
    const std::string inicio = core::text::DateToStr(DataServidor(), fs);
    sPeriodoContabil = inicio + " a " + core::text::DateToStr(DataServidor(), fs);
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(ui::Component* Sender) { TF_Single_Form5::FormShow(Sender); }

namespace {

print::Font Arial(double pt, bool negrito = false) {
    print::Font f;
    f.family = "Arial";
    f.size = pt;
    f.bold = negrito;
    return f;
}

print::ReportLabel& Rotulo(print::ReportBand& banda, const std::string& nome, const std::string& texto, double left,
                           double top, double width, const print::Font& fonte) {
    auto& l = banda.Add<print::ReportLabel>(nome);
    l.SetBounds(left, top, width, 5);
    l.SetCaption(texto);
    l.Font() = fonte;
    return l;
}

}  // namespace

void TF_ProcessarContabilizacaoInconsistencia::MontaRelatorio() {
    Relatorio = std::make_unique<print::Report>("Relatorio");
    print::Report& r = *Relatorio;
    r.Page().paperSize = print::PaperSize::A4;
    r.Page().orientation = print::PageOrientation::Portrait;
    r.SetDataSet(Q_Inconsistencia);
    r.SetReportTitle("Relação Inconsistências Contabilização");

    print::ReportBand& cabecalho = r.Band(print::BandType::PageHeader);
    cabecalho.SetHeight(22);
    Rotulo(cabecalho, "pplbTitulo", "Relação Inconsistências Contabilização", 0, 2, 190, Arial(14, true))
        .SetAlignment(print::Alignment::Center);
    Rotulo(cabecalho, "ppLabelEmpresa", "Empresa:", 0, 10, 20, Arial(9, true));
    pplbEmpresa = &Rotulo(cabecalho, "pplbEmpresa", "", 20, 10, 170, Arial(9));
    Rotulo(cabecalho, "ppLabelPeriodo", "Período:", 0, 15, 20, Arial(9, true));
    pplbPeriodo = &Rotulo(cabecalho, "pplbPeriodo", "", 20, 15, 170, Arial(9));

    struct Coluna {
        const char* campo;
        const char* titulo;
        double left, width;
    };
    static const Coluna colunas[] = {{"CODIGO_EMPRESA", "Empresa", 0, 15},  {"DATA", "Data", 15, 22},
                                     {"CHAVE", "Chave", 37, 25},            {"ESPECIE", "Espécie", 62, 15},
                                     {"DOCUMENTO", "Documento", 77, 25},    {"DESCRICAO_ERRO", "Descrição", 102, 88}};
    print::ReportBand& titulos = r.Band(print::BandType::ColumnHeader);
    titulos.SetHeight(6);
    print::ReportBand& detalhe = r.Band(print::BandType::Detail);
    detalhe.SetHeight(5);
    for (const Coluna& c : colunas) {
        Rotulo(titulos, std::string("ppLabel") + c.campo, c.titulo, c.left, 0.5, c.width, Arial(9, true));
        auto& t = detalhe.Add<print::ReportDBText>(std::string("ppDB") + c.campo);
        t.SetBounds(c.left, 0, c.width, 5);
        t.SetDataSet(Q_Inconsistencia);
        t.SetDataField(c.campo);
        t.Font() = Arial(8);
    }
    // The whole description, not the grid's cut.
    static_cast<print::ReportDBText*>(r.FindElement("ppDBDESCRICAO_ERRO"))->SetWordWrap(true);

    print::ReportBand& rodape = r.Band(print::BandType::PageFooter);
    rodape.SetHeight(8);
    Rotulo(rodape, "ppLabelBanner", "ORVEX - Sistema de Gestão Frigorífica", 0, 2, 80, Arial(8));
    Rotulo(rodape, "ppLabelEmissao", "Emissão:", 100, 2, 15, Arial(8));
    auto& emissao = rodape.Add<print::ReportSysData>("ppSystemVariable1");
    emissao.SetBounds(115, 2, 35, 5);
    emissao.SetData(print::SysDataKind::DateTime);
    emissao.Font() = Arial(8);
    Rotulo(rodape, "ppLabelPagina", "Pag.:", 165, 2, 10, Arial(8));
    auto& pagina = rodape.Add<print::ReportSysData>("ppSystemVariable2");
    pagina.SetBounds(175, 2, 15, 5);
    pagina.SetData(print::SysDataKind::PageNumber);
    pagina.SetAlignment(print::Alignment::Right);
    pagina.Font() = Arial(8);

    r.BeforePrint = [this](print::Report&, bool&) { RelatorioBeforePrint(); };
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    pplbEmpresa->SetCaption(sEmpresaContabil);
    pplbPeriodo->SetCaption(sPeriodoContabil);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(ui::Component*) {
    F_Preview = ui::Create<TF_Preview>(GetApplication() ? static_cast<ui::Component*>(GetApplication()) : this);
    ui::Owned<TF_Preview> viewer(F_Preview);
    viewer->Execute(*Relatorio);
}
