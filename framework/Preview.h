#pragma once
// The module's report viewer: the pages of a report with page navigation, a page box, a
// zoom list and printing. Created per use by its caller, released after Execute returns.
#include <functional>
#include <memory>
#include <string>

#include "framework/Preview.members.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace print {
class Report;
class Document;
class PreviewModel;
}  // namespace print
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Preview : public ui::Form, public forms::PreviewMembers {
public:
    explicit TF_Preview(ui::Component* owner);
    ~TF_Preview() override;
    ORVEX_CLASS("TF_Preview", ui::Form)
    static const ui::HandlerTable& Handlers();

    // Shows the report modally; its pages are produced when the window opens.
    void Execute(print::Report& Report);
    // The same for pages already laid out.
    void Execute(const print::Document& Document);

    // Writes the pages shown to a PDF file.
    void ExportaPdf(const std::string& caminho);

    // The viewer's scroll box: vertical and horizontal positions, ranges (the page at the
    // current zoom) and the visible client area, in pixels.
    int VertPosition() const { return vertPos_; }
    int HorzPosition() const { return horzPos_; }
    int VertRange() const;
    int HorzRange() const;
    int ClientHeight() const;
    int ClientWidth() const;
    static constexpr int Increment = 8;
    int Producoes() const { return producoes_; }
    print::PreviewModel* Modelo() const { return modelo_.get(); }

    void FormShow(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void SpeedButton4Click(ui::Component* Sender);
    void SpeedButton5Click(ui::Component* Sender);
    void SpeedButton6Click(ui::Component* Sender);
    void NumEdit1Enter(ui::Component* Sender);
    void NumEdit1Exit(ui::Component* Sender);
    void NumEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void AdrockComboBox1Change(ui::Component* Sender);
    void ppViewer1PageChange();
    void ppViewer1StatusChange(const std::string& status);
    void B_ImprimeClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void Irparapgina1Click(ui::Component* Sender);
    void Zoom1Click(ui::Component* Sender);

private:
    void Produz();
    void VaiParaPagina(int pagina);
    void SetVertPosition(int v);
    void SetHorzPosition(int v);

    bool Executed = false;
    int producoes_ = 0;
    int vertPos_ = 0, horzPos_ = 0;
    std::function<void(print::Document&)> produtor_;
    std::unique_ptr<print::Document> documento_;
    std::unique_ptr<print::PreviewModel> modelo_;
};

extern TF_Preview* F_Preview;
