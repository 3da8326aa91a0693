#include "framework/Preview.h"

#include <algorithm>
#include <cmath>

#include "framework/Preview.form.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/print/Document.h"
#include "platform/print/Preview.h"
#include "platform/print/Render.h"
#include "platform/print/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ReportViewer.h"

TF_Preview* F_Preview = nullptr;

const ui::HandlerTable& TF_Preview::Handlers() {
    return forms::PreviewHandlers<TF_Preview>(nullptr);
}

TF_Preview::TF_Preview(ui::Component* owner) : ui::Form(owner) {
    forms::LoadPreview(*this, &Handlers());
}

void TF_Preview::Irparapgina1Click(ui::Component*) {
    if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
}

void TF_Preview::Zoom1Click(ui::Component*) {
    if (AdrockComboBox1->CanFocus()) AdrockComboBox1->SetFocus();
}

TF_Preview::~TF_Preview() {
    if (ppViewer1) ppViewer1->SetPreview(nullptr);
    if (F_Preview == this) F_Preview = nullptr;
}

void TF_Preview::Execute(print::Report& Report) {
    produtor_ = [&Report](print::Document& doc) { doc = Report.Prepare(); };
    ShowModal();
}

void TF_Preview::Execute(const print::Document& Document) {
    produtor_ = [&Document](print::Document& doc) { doc = Document; };
    ShowModal();
}

void TF_Preview::FormShow(ui::Component*) {
    Executed = false;
    AdrockComboBox1->SetItemIndex(0);
    // The page box takes the focus as the window opens, which produces the pages.
    if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
}

void TF_Preview::Produz() {
    if (!produtor_) return;
    ppViewer1->SetPreview(nullptr);
    modelo_.reset();
    documento_ = std::make_unique<print::Document>();
    ++producoes_;
    produtor_(*documento_);
    modelo_ = std::make_unique<print::PreviewModel>(*documento_);
    modelo_->SetZoomMode(print::ZoomMode::PageWidth);
    modelo_->SetViewSize(ppViewer1->Width(), ppViewer1->Height());
    ppViewer1->SetPreview(modelo_.get());
    vertPos_ = horzPos_ = 0;
    ppViewer1PageChange();
    ppViewer1StatusChange(modelo_->PageCount() > 0 ? "Página 1 de " + std::to_string(modelo_->PageCount()) : "");
}

void TF_Preview::NumEdit1Enter(ui::Component*) {
    if (Executed) return;
    Produz();
    Executed = true;
}

void TF_Preview::ppViewer1PageChange() {
    if (!modelo_) return;
    NumEdit1->SetText(std::to_string(modelo_->PageNo()));
}

void TF_Preview::ppViewer1StatusChange(const std::string& status) { L_Status->SetCaption(status); }

void TF_Preview::VaiParaPagina(int pagina) {
    if (!modelo_) return;
    const int antes = modelo_->PageNo();
    modelo_->SetPageNo(pagina);
    if (modelo_->PageNo() != antes || pagina != antes) ppViewer1PageChange();
    ppViewer1StatusChange("Página " + std::to_string(modelo_->PageNo()) + " de " + std::to_string(modelo_->PageCount()));
}

void TF_Preview::SpeedButton3Click(ui::Component*) { VaiParaPagina(1); }
void TF_Preview::SpeedButton4Click(ui::Component*) {
    if (modelo_) VaiParaPagina(modelo_->PageNo() - 1);
}
void TF_Preview::SpeedButton5Click(ui::Component*) {
    if (modelo_) VaiParaPagina(modelo_->PageNo() + 1);
}
void TF_Preview::SpeedButton6Click(ui::Component*) {
    if (modelo_) VaiParaPagina(modelo_->PageCount());
}

void TF_Preview::NumEdit1Exit(ui::Component*) {
    long pagina = 0;
    try {
        pagina = std::stol(core::text::Trim(NumEdit1->Text()));
    } catch (const std::exception&) {
        return ppViewer1PageChange();
    }
    VaiParaPagina(static_cast<int>(pagina));
}

int TF_Preview::VertRange() const {
    const print::Page* p = modelo_ ? modelo_->CurrentPage() : nullptr;
    if (!p) return 0;
    return static_cast<int>(std::lround(p->height / print::kMmPerInch * 96.0 * modelo_->Zoom() / 100.0)) + 2 * 30;
}

int TF_Preview::HorzRange() const {
    const print::Page* p = modelo_ ? modelo_->CurrentPage() : nullptr;
    if (!p) return 0;
    return static_cast<int>(std::lround(p->width / print::kMmPerInch * 96.0 * modelo_->Zoom() / 100.0)) + 2 * 30;
}

int TF_Preview::ClientHeight() const { return ppViewer1->Height(); }
int TF_Preview::ClientWidth() const { return ppViewer1->Width(); }

void TF_Preview::SetVertPosition(int v) { vertPos_ = std::clamp(v, 0, std::max(0, VertRange() - ClientHeight())); }
void TF_Preview::SetHorzPosition(int v) { horzPos_ = std::clamp(v, 0, std::max(0, HorzRange() - ClientWidth())); }

void TF_Preview::NumEdit1KeyDown(ui::Component* s, ui::Word& Key, ui::ShiftState Shift) {
    if (!modelo_) return;
    const int fundo = std::max(0, VertRange() - ClientHeight());
    const bool soCtrl = (Shift & (ui::ssCtrl | ui::ssShift | ui::ssAlt)) == ui::ssCtrl;
    switch (Key) {
    case ui::VK_RETURN:
        NumEdit1Exit(s);
        break;
    case ui::VK_PRIOR:
        if (vertPos_ != 0) {
            SetVertPosition(vertPos_ - 10 * Increment);
        } else {
            VaiParaPagina(modelo_->PageNo() - 1);
            SetVertPosition(VertRange() - ClientHeight());
        }
        break;
    case ui::VK_NEXT:
        if (vertPos_ >= fundo) {
            VaiParaPagina(modelo_->PageNo() + 1);
            SetVertPosition(0);
        } else {
            SetVertPosition(vertPos_ + 10 * Increment);
        }
        break;
    case ui::VK_END:
        if (soCtrl)
            VaiParaPagina(modelo_->PageCount());
        else
            SetVertPosition(fundo);
        break;
    case ui::VK_HOME:
        if (soCtrl)
            VaiParaPagina(1);
        else
            SetVertPosition(0);
        break;
    case ui::VK_LEFT:
        SetHorzPosition(horzPos_ - Increment);
        break;
    case ui::VK_RIGHT:
        SetHorzPosition(horzPos_ + Increment);
        break;
    case ui::VK_UP:
        SetVertPosition(vertPos_ - Increment);
        break;
    case ui::VK_DOWN:
        SetVertPosition(vertPos_ + Increment);
        break;
    default:
        return;
    }
    Key = 0;
}

void TF_Preview::AdrockComboBox1Change(ui::Component*) {
    if (modelo_) {
        const std::string z = AdrockComboBox1->Text();
        if (z == "Largura da Página")
            modelo_->SetZoomMode(print::ZoomMode::PageWidth);
        else if (z == "Página Inteira")
            modelo_->SetZoomMode(print::ZoomMode::WholePage);
        else if (z == "Tamanho Normal")
            modelo_->SetZoom(100);
        else if (!z.empty() && z.back() == '%')
            modelo_->SetZoom(std::stod(z.substr(0, z.size() - 1)));
        SetVertPosition(vertPos_);
        SetHorzPosition(horzPos_);
    }
    if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
}

void TF_Preview::B_ImprimeClick(ui::Component*) {
    if (!documento_) return;
    if (!PrintDialog1->Execute()) return;
    for (int i = 0; i < std::max(1, PrintDialog1->Copies()); ++i) print::PrintDocument(*documento_);
}

void TF_Preview::ExportaPdf(const std::string& caminho) {
    if (!documento_) Produz();
    if (documento_) print::RenderPdf(*documento_, caminho);
}

void TF_Preview::B_SairClick(ui::Component*) { Close(); }
