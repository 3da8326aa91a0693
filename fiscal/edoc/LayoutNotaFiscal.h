#pragma once
// The register of invoice print layouts (one report template per row, found by description),
// the editor of one layout with the designer, and the paper form a layout prints on.
#include <memory>
#include <string>

#include "fiscal/edoc/LayoutNotaFiscal.members.h"
#include "fiscal/edoc/LayoutNotaFiscalDetalhe.members.h"
#include "framework/DetailGrid5.h"
#include "framework/EntryGrid5.h"
#include "platform/print/ReportTemplate.h"

class TF_LayoutNotaFiscalDetalhe;
class TppDesigner;
namespace ui {
class HandlerTable;
}

class TF_LayoutNotaFiscal : public TF_EntryGrid5, public forms::LayoutNotaFiscalMembers {
public:
    explicit TF_LayoutNotaFiscal(ui::Component* owner);
    ~TF_LayoutNotaFiscal() override;
    ORVEX_CLASS("TF_LayoutNotaFiscal", TF_EntryGrid5)
    static const ui::HandlerTable& Handlers();

    TF_LayoutNotaFiscalDetalhe* F_LayoutNotaFiscalDetalhe = nullptr;

    // Registers at the current printer a user form of that name, ax by ay centimetres, and makes
    // it the printer's paper; a form of that name is replaced. Printer failures raise the
    // system's text.
    void SetCustomForm(const std::string& FormName, int ax, int ay);
    // Makes a registered form the current printer's paper.
    void SetFormToPrinter(const std::string& FormName);

    void FormCreate(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void MainTableAfterInsert(db::DataSet& DataSet);
    void B_NovoClick(ui::Component* Sender);
    void B_AlteraClick(ui::Component* Sender);
    void B_ExcluiClick(ui::Component* Sender);
};

class TF_LayoutNotaFiscalDetalhe : public TF_DetailGrid5, public forms::LayoutNotaFiscalDetalheMembers {
public:
    TF_LayoutNotaFiscalDetalhe(ui::Component* owner, TF_LayoutNotaFiscal& registro);
    ~TF_LayoutNotaFiscalDetalhe() override;
    ORVEX_CLASS("TF_LayoutNotaFiscalDetalhe", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    // The template being designed, and the designer while it is open.
    print::ReportTemplate CurrentReport;
    TppDesigner* RB_Designer = nullptr;

    void NewReport();
    void DestroiFonteDados();
    void AtualizaQuerysReport();
    void LoadReport();
    void DesignReport();
    void DesignerClose(TppDesigner& designer, bool& canClose);
    // The pipelines the layouts refer to, by name, while the editor has them.
    const print::Pipelines& Pipelines() const { return pipelines_; }

    void B_AbrirArquivoClick(ui::Component* Sender);
    void ppQ_ReportsAfterPost(db::DataSet& DataSet);

private:
    TF_LayoutNotaFiscal& registro_;
    print::Pipelines pipelines_;
};

extern TF_LayoutNotaFiscal* F_LayoutNotaFiscal;
