#pragma once
// Bases of the report windows (parameters, then preview or print): the tool bar, the
// Enter-key navigation, a guard against a second Visualiza or Imprime while one runs and,
// in TF_Print_Form5, the exports of a report or a query to PDF and spreadsheet files.
#include <string>

#include "framework/Form5.h"
#include "framework/Print_Form.members.h"
#include "framework/Print_Form5.members.h"
#include "framework/Print_FormBase.members.h"
#include "framework/RelatorioExportar.members.h"
#include "platform/core/Variant.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace db {
class DataSet;
class Query;
}  // namespace db
namespace print {
class Report;
}
namespace ui {
class HandlerTable;
}

// Shared by both generations: the guarded Visualiza and Imprime and the Enter key.
class TF_Print_FormBase : public ui::Form, public forms::Print_FormBaseMembers {
public:
    explicit TF_Print_FormBase(ui::Component* owner);
    ORVEX_CLASS("TF_Print_FormBase", ui::Form)
    static const ui::HandlerTable& Handlers();

    void FormCreate(ui::Component* Sender);
    void FormKeyPress(ui::Component* Sender, ui::Char& Key);
    void B_VisualizaClick(ui::Component*) {}
    void B_ImprimeClick(ui::Component*) {}
    void B_SairClick(ui::Component* Sender);
    bool BotaoClicadoAgora() const { return BotaoClicado; }

protected:
    virtual bool EnterFicaNoMemo() const = 0;

private:
    void Executa(const ui::NotifyEvent& filho, ui::Component* Sender);
    bool BotaoClicado = false;
    ui::NotifyEvent EventoVisualizaFilho;
    ui::NotifyEvent EventoImprimeFilho;
};

class TF_Print_Form5 : public TF_Print_FormBase, public forms::Print_Form5Members {
public:
    explicit TF_Print_Form5(ui::Component* owner);
    ORVEX_CLASS("TF_Print_Form5", TF_Print_FormBase)

    db::Query* MainTable = nullptr;
    print::Report* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    std::string caminho;

    void FormShow(ui::Component*) {}
    // Shows the report in the module's report viewer.
    void Preview(ui::Component* Sender, print::Report& Report);
    // The query as a workbook at caminho: header row of display names, then a row per record
    // with numbers, dates and texts as their text reads.
    void exportar_excel(db::DataSet& Q_Registro, const std::string& caminho, int NumeroTotalColunas);
    // The query as a workbook of typed cells; offers to open it.
    void exportar_excel2(db::DataSet& Q_Registro, const std::string& caminho);
    void exportar_pdf(print::Report& ppRelatorio, const std::string& caminho);
    void exportar_relatorio(db::DataSet* Q_Registro, print::Report* ppRelatorio, int NumeroTotalColunas);

protected:
    bool EnterFicaNoMemo() const override { return true; }

private:
    bool PodeSobrescrever(const std::string& caminho);
};

class TF_Print_Form : public TF_Print_FormBase, public forms::Print_FormMembers {
public:
    explicit TF_Print_Form(ui::Component* owner);
    ORVEX_CLASS("TF_Print_Form", TF_Print_FormBase)
    static const ui::HandlerTable& Handlers();

    // The window's menu; descendants bind the items' actions.

    void FormShow(ui::Component* Sender);

protected:
    bool EnterFicaNoMemo() const override { return false; }
};

// Opens a spreadsheet file for the person with the desktop's program for it.
void AbrePlanilha(const std::string& caminho);

// The export dialog: format and path, then the export through an invisible TF_Print_Form5.
// A consultation window whose search button saves.
class TF_RelatorioExportar : public TF_Consult_Form5, public forms::RelatorioExportarMembers {
public:
    explicit TF_RelatorioExportar(ui::Component* owner);
    ~TF_RelatorioExportar() override;
    ORVEX_CLASS("TF_RelatorioExportar", TF_Consult_Form5)
    static const ui::HandlerTable& Handlers();

    db::DataSet* Q_Registro = nullptr;
    print::Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    void FormShow(ui::Component* Sender);
    void b_arquivoClick(ui::Component* Sender);
    // "&Salvar"
    void B_LocalizaClick(ui::Component* Sender);

protected:
    void Notification(ui::Component* component, ui::Operation operation) override;

private:
    TF_Print_Form5* exportador_ = nullptr;
};

extern TF_Print_Form5* F_Print_Form5;
extern TF_RelatorioExportar* F_RelatorioExportar;
