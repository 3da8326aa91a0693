#include "fiscal/edoc/LayoutNotaFiscal.h"

#include "fiscal/edoc/LayoutNotaFiscal.form.h"
#include "fiscal/edoc/LayoutNotaFiscalDetalhe.form.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/Designer.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Printers.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_LayoutNotaFiscal* F_LayoutNotaFiscal = nullptr;

namespace layout_nota_fiscal {

// The pipelines a layout refers to; the retention receipt's has no data in the editor.
constexpr const char* kNotaFiscal = "RBpp_NotaFiscal";
constexpr const char* kItemNota = "RBpp_ItemNota";
constexpr const char* kRetencao = "RBpp_Imprime_Comprovante_Retencao";

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// A template's object name out of a layout's description.
std::string NomeModelo(const std::string& descricao) {
    std::string nome;
    for (char c : core::text::Trim(descricao)) nome += (c == ' ' || c == '-' || c == '.') ? '_' : c;
    return nome.empty() ? "Report" : nome;
}

void CopiaConsulta(db::Query& origem, db::Query& destino) {
    destino.Close();
    destino.SQL().SetText(origem.SQL().Text());
    for (int i = 0; i < origem.GetParams().Count(); ++i) {
        const db::Param& p = origem.GetParams()[i];
        db::Param* d = destino.GetParams().FindParam(p.Name());
        if (!d) continue;
        // no note is chosen in the editor: the pipelines open empty
        d->SetDataType(p.DataType() == db::FieldType::Unknown ? db::FieldType::Float : p.DataType());
        d->Clear();
    }
}

}  // namespace layout_nota_fiscal

// ---- register

const ui::HandlerTable& TF_LayoutNotaFiscal::Handlers() {
    return forms::LayoutNotaFiscalHandlers<TF_LayoutNotaFiscal>(&TF_EntryGrid5::Handlers());
}

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(ui::Component* owner) : TF_EntryGrid5(owner) {
    F_LayoutNotaFiscal = this;
    forms::LoadLayoutNotaFiscal(*this, &Handlers());
    Grid = DBGrid1;
}

TF_LayoutNotaFiscal::~TF_LayoutNotaFiscal() {
    if (F_LayoutNotaFiscal == this) F_LayoutNotaFiscal = nullptr;
}

void TF_LayoutNotaFiscal::FormCreate(ui::Component* Sender) {
    TF_EntryGrid5::FormCreate(Sender);
    F_LayoutNotaFiscalDetalhe = ui::Create<TF_LayoutNotaFiscalDetalhe>(this, *this);
}

void TF_LayoutNotaFiscal::FormDestroy(ui::Component* Sender) {
    TF_EntryGrid5::FormDestroy(Sender);
    if (F_LayoutNotaFiscalDetalhe) {
        F_LayoutNotaFiscalDetalhe->Free();
        F_LayoutNotaFiscalDetalhe = nullptr;
    }
}

void TF_LayoutNotaFiscal::FormShow(ui::Component* Sender) {
    TF_EntryGrid5::FormShow(Sender);
    MainTable->Close();
    MainTable->Open();
}

void TF_LayoutNotaFiscal::MainTableAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("ID_LAYOUT_NOTA_FISCAL").SetAsFloat(ProximaSequencia("ORVEX_FIS.SQ_LAYOUT_NOTA_FISCAL"));
}

void TF_LayoutNotaFiscal::B_NovoClick(ui::Component*) { F_LayoutNotaFiscalDetalhe->NovoRegistro(MainTable); }

void TF_LayoutNotaFiscal::B_AlteraClick(ui::Component*) {
    if (!MainTable->IsEmpty()) F_LayoutNotaFiscalDetalhe->AlteraRegistro(MainTable);
}

void TF_LayoutNotaFiscal::B_ExcluiClick(ui::Component*) {
    int retorno = 0;
    if (!MainTable->IsEmpty()) F_LayoutNotaFiscalDetalhe->ExcluiRegistro(MainTable, true, retorno);
}

void TF_LayoutNotaFiscal::SetCustomForm(const std::string& FormName, int ax, int ay) {
    if (print::PrinterNames().empty()) return;
    std::unique_ptr<print::PrinterInfo> impressora = print::CurrentPrinter();
    if (!impressora) return;
    print::DeviceMode modo = impressora->devMode;
    struct Seleciona {
        const std::string& nome;
        print::DeviceMode& modo;
        ~Seleciona() { print::SelectPrinter(nome, modo); }
    } seleciona{impressora->name, modo};
    if (!impressora->hasDeviceMode) return;
    std::unique_ptr<print::OpenedPrinter> aberta = print::OpenedPrinter::Open(impressora->name);
    if (!aberta) return;
    int formularios = static_cast<int>(aberta->EnumForms().size());
    if (aberta->DeleteForm(FormName)) --formularios;
    const long largura = static_cast<long>(ax) * 10000, altura = static_cast<long>(ay) * 10000;
    aberta->AddForm({FormName, 0, largura, altura, 0, 0, largura, altura});
    modo.fields |= print::kDmFormName | print::kDmPaperSize;
    modo.formName = FormName;
    modo.paperSize = formularios + 1;
}

void TF_LayoutNotaFiscal::SetFormToPrinter(const std::string& FormName) {
    std::unique_ptr<print::PrinterInfo> impressora = print::CurrentPrinter();
    if (!impressora) return;
    for (size_t i = 0; i < impressora->forms.size(); ++i) {
        if (impressora->forms[i].name != FormName) continue;
        print::DeviceMode modo = impressora->devMode;
        modo.fields |= print::kDmFormName | print::kDmPaperSize;
        modo.formName = FormName;
        modo.paperSize = static_cast<int>(i) + 1;
        print::SelectPrinter(impressora->name, modo);
        return;
    }
}

// ---- editor

const ui::HandlerTable& TF_LayoutNotaFiscalDetalhe::Handlers() {
    return forms::LayoutNotaFiscalDetalheHandlers<TF_LayoutNotaFiscalDetalhe>(&TF_DetailGrid5::Handlers());
}

TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(ui::Component* owner, TF_LayoutNotaFiscal& registro)
    : TF_DetailGrid5(owner), registro_(registro) {
    forms::LoadLayoutNotaFiscalDetalhe(*this, &Handlers());
    DBText1->SetDataSource(registro_.DS_MainTable);
    DBEditDescricao->SetDataSource(registro_.DS_MainTable);
    FirstTabField = DBEditDescricao;
}

TF_LayoutNotaFiscalDetalhe::~TF_LayoutNotaFiscalDetalhe() = default;

void TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick(ui::Component*) {
    using namespace layout_nota_fiscal;
    db::Query& registro = *registro_.MainTable;
    ExecutaOnExit();
    if (EmEdicao(registro)) {
        Grava();
        registro.Edit();
    }
    if (core::text::Trim(registro.FieldByName("DESCRICAO").AsString()).empty()) {
        ui::MessageDlg("É necessário preencher o campo Descrição! Por favor, verifique!", ui::MsgDlgType::mtError,
                       ui::mbOK);
        return;
    }
    DesignReport();
}

void TF_LayoutNotaFiscalDetalhe::NewReport() { CurrentReport = print::ReportTemplate(); }

void TF_LayoutNotaFiscalDetalhe::DestroiFonteDados() { pipelines_.clear(); }

void TF_LayoutNotaFiscalDetalhe::AtualizaQuerysReport() {
    using namespace layout_nota_fiscal;
    {
        ui::Owned<TF_eDoc> gerenciador(ui::Create<TF_eDoc>(this));
        CopiaConsulta(*gerenciador->Q_NotaFiscal, *Q_NotaFiscal);
        CopiaConsulta(*gerenciador->Q_ItemNota, *Q_ItemNota);
    }
    Q_NotaFiscal->Open();
    Q_ItemNota->Open();
    pipelines_ = {{kNotaFiscal, DS_NotaFiscal->GetDataSet()}, {kItemNota, DS_ItemNota->GetDataSet()}, {kRetencao, nullptr}};
}

void TF_LayoutNotaFiscalDetalhe::LoadReport() {
    using namespace layout_nota_fiscal;
    NewReport();
    DestroiFonteDados();
    AtualizaQuerysReport();
    const std::string descricao = core::text::Trim(registro_.MainTable->FieldByName("DESCRICAO").AsString());
    ppQ_Reports->Close();
    ppQ_Reports->ParamByName("NOME").SetAsString(descricao);
    ppQ_Reports->Open();
    db::Field& layout = ppQ_Reports->FieldByName("LAYOUT");
    if (!ppQ_Reports->IsEmpty() && !layout.IsNull()) CurrentReport = print::ReportTemplate::Parse(layout.AsString());
    else CurrentReport.MutableRoot().name = NomeModelo(descricao);
}

void TF_LayoutNotaFiscalDetalhe::DesignReport() {
    LoadReport();
    ui::Owned<TppDesigner> designer(ui::Create<TppDesigner>(this));
    RB_Designer = designer.get();
    struct Libera {
        TppDesigner*& d;
        ~Libera() { d = nullptr; }
    } libera{RB_Designer};
    designer->SetAllowSaveToFile(true);
    designer->SetPipelines(pipelines_);
    designer->SetTemplateText(CurrentReport.Text());
    designer->OnDesignerClose = [this](TppDesigner& d, bool& canClose) { DesignerClose(d, canClose); };
    db::Database& base = ppQ_Reports->GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    designer->ShowModal();
    if (base.InTransaction()) base.Commit();
}

void TF_LayoutNotaFiscalDetalhe::DesignerClose(TppDesigner& designer, bool& canClose) {
    if (!designer.Modified()) return;
    switch (ui::MessageDlg("Deseja salvar as alterações?", ui::MsgDlgType::mtConfirmation,
                           ui::mbYes | ui::mbNo | ui::mbCancel)) {
        case ui::mrYes: {
            try {
                CurrentReport = designer.Template();
            } catch (const core::Exception& e) {
                // a text that makes no report is not stored: the designer stays open on it
                ui::MessageDlg(e.Message(), ui::MsgDlgType::mtError, ui::mbOK);
                canClose = false;
                return;
            }
            if (ppQ_Reports->IsEmpty()) return;
            ppQ_Reports->Edit();
            ppQ_Reports->FieldByName("LAYOUT").SetAsString(CurrentReport.Text());
            ppQ_Reports->Post();
            designer.MarkSaved();
            return;
        }
        case ui::mrNo:
            return;
        default:
            canClose = false;
    }
}

void TF_LayoutNotaFiscalDetalhe::ppQ_ReportsAfterPost(db::DataSet&) {
    db::Database& base = ppQ_Reports->GetDatabase();
    if (base.InTransaction()) base.Commit();
}
