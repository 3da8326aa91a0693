#include "framework/Designer.h"

#include <fstream>

#include "framework/Designer.form.h"
#include "platform/core/Errors.h"
#include "platform/print/Document.h"
#include "platform/print/Preview.h"
#include "platform/print/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/ReportViewer.h"

namespace {

std::string SemRetornos(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '\r') out += c;
    return out;
}

}  // namespace

const ui::HandlerTable& TppDesigner::Handlers() { return forms::DesignerHandlers<TppDesigner>(nullptr); }

TppDesigner::TppDesigner(ui::Component* owner) : ui::Form(owner) { forms::LoadDesigner(*this, &Handlers()); }

TppDesigner::~TppDesigner() {
    if (ppViewer1) ppViewer1->SetPreview(nullptr);
}

void TppDesigner::SetTemplateText(const std::string& text) {
    MemoModelo->SetText(text);
    saved_ = TemplateText();
}

std::string TppDesigner::TemplateText() const { return SemRetornos(MemoModelo->Text()); }

print::ReportTemplate TppDesigner::Template() const { return print::ReportTemplate::Parse(TemplateText()); }

bool TppDesigner::Modified() const { return TemplateText() != saved_; }

void TppDesigner::MarkSaved() { saved_ = TemplateText(); }

bool TppDesigner::AllowSaveToFile() const { return B_SalvaArquivo->Visible(); }

void TppDesigner::SetAllowSaveToFile(bool allow) { B_SalvaArquivo->SetVisible(allow); }

bool TppDesigner::Visualiza() {
    ppViewer1->SetPreview(nullptr);
    modelo_.reset();
    documento_.reset();
    try {
        std::unique_ptr<print::Report> report = Template().Build(pipelines_);
        documento_ = std::make_unique<print::Document>(report->Prepare());
    } catch (const core::Exception& e) {
        L_Status->SetCaption(e.Message());
        return false;
    }
    modelo_ = std::make_unique<print::PreviewModel>(*documento_);
    // the whole sheet, so the layout's place on the form shows at a glance
    modelo_->SetZoomMode(print::ZoomMode::WholePage);
    modelo_->SetViewSize(ppViewer1->Width(), ppViewer1->Height());
    ppViewer1->SetPreview(modelo_.get());
    L_Status->SetCaption(modelo_->PageCount() > 0 ? "Página 1 de " + std::to_string(modelo_->PageCount()) : "");
    return true;
}

void TppDesigner::FormShow(ui::Component*) { Visualiza(); }

void TppDesigner::FormCloseQuery(ui::Component*, bool& CanClose) {
    if (OnDesignerClose) OnDesignerClose(*this, CanClose);
}

void TppDesigner::B_VisualizaClick(ui::Component*) { Visualiza(); }

void TppDesigner::B_SalvaArquivoClick(ui::Component*) {
    SaveDialog1->SetFileName("modelo.rtm");
    if (!SaveDialog1->Execute()) return;
    std::ofstream f(SaveDialog1->FileName(), std::ios::binary | std::ios::trunc);
    if (!f) throw core::Exception("Não foi possível gravar o arquivo " + SaveDialog1->FileName());
    f << TemplateText();
}

void TppDesigner::B_FecharClick(ui::Component*) { Close(); }
