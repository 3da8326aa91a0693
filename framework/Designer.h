#pragma once
// The report designer: the text of a report template beside a preview of it on the data of
// the pipelines it was given. Its caller loads the text, shows it modally and decides on
// closing (OnDesignerClose) whether and where the edited text is kept.
#include <functional>
#include <memory>
#include <string>

#include "framework/Designer.members.h"
#include "platform/print/ReportTemplate.h"
#include "platform/ui/Form.h"

namespace print {
class Document;
class PreviewModel;
}  // namespace print
namespace ui {
class HandlerTable;
}

class TppDesigner : public ui::Form, public forms::DesignerMembers {
public:
    explicit TppDesigner(ui::Component* owner);
    ~TppDesigner() override;
    ORVEX_CLASS("TppDesigner", ui::Form)
    static const ui::HandlerTable& Handlers();

    // The template to edit; it counts as unchanged until the text is edited.
    void SetTemplateText(const std::string& text);
    // The edited text, lines ended by a line feed.
    std::string TemplateText() const;
    // The edited text read as a template; raises the template's error.
    print::ReportTemplate Template() const;
    bool Modified() const;
    // The text as it is now counts as kept.
    void MarkSaved();
    void SetPipelines(print::Pipelines pipelines) { pipelines_ = std::move(pipelines); }

    // Whether the file button is offered.
    bool AllowSaveToFile() const;
    void SetAllowSaveToFile(bool allow);

    // Runs when the designer is about to close; clear canClose to keep it open.
    std::function<void(TppDesigner& designer, bool& canClose)> OnDesignerClose;

    // The preview of the edited text; false (and the error in the status line) when it does
    // not make a report.
    bool Visualiza();
    const print::Document* Documento() const { return documento_.get(); }
    print::PreviewModel* Modelo() const { return modelo_.get(); }

    void FormShow(ui::Component* Sender);
    void FormCloseQuery(ui::Component* Sender, bool& CanClose);
    void B_VisualizaClick(ui::Component* Sender);
    void B_SalvaArquivoClick(ui::Component* Sender);
    void B_FecharClick(ui::Component* Sender);

private:
    std::string saved_;
    print::Pipelines pipelines_;
    std::unique_ptr<print::Document> documento_;
    std::unique_ptr<print::PreviewModel> modelo_;
};
