#pragma once
// The module's error window: every failure that leaves an event handler ends here.
#include <exception>
#include <memory>
#include <string>

#include "framework/Form5.h"
#include "platform/ui/Form.h"

namespace db {
class Query;
class DataSource;
}  // namespace db
namespace print {
class Report;
class ReportLabel;
}  // namespace print
namespace ui {
class HandlerTable;
class cxGrid;
class cxGridDBTableView;
class cxGridDBColumn;
class Image;
class Memo;
class PopupMenu;
class MenuItem;
}  // namespace ui

class TF_Erro : public ui::Form {
public:
    explicit TF_Erro(ui::Component* owner);
    ORVEX_CLASS("TF_Erro", ui::Form)

    ui::Image* Image1 = nullptr;
    ui::Image* Image2 = nullptr;
    ui::Memo* Memo1 = nullptr;
    ui::SpeedButton* SpeedButton1 = nullptr;
    ui::PopupMenu* PopupMenu1 = nullptr;
    ui::MenuItem* Copiarinformaestcnicas1 = nullptr;
    ui::MenuItem* Fechar1 = nullptr;

    // The application's exception handler. The silent abort shows nothing.
    static const ui::HandlerTable& Handlers();
    void Translate(ui::Component* Sender, const std::exception& E);
    void SpeedButton1Click(ui::Component* Sender);
    void Copiarinformaestcnicas1Click(ui::Component* Sender);

    // The raw message of the last exception shown.
    std::string sMensagemTecnica;

private:
    void TrataContabilizacao();
};

// The accounting inconsistencies recorded by a failed posting.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(ui::Component* owner);
    ~TF_ProcessarContabilizacaoInconsistencia() override;
    ORVEX_CLASS("TF_ProcessarContabilizacaoInconsistencia", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    ui::SpeedButton* B_Imprime = nullptr;
    db::Query* Q_Inconsistencia = nullptr;
    db::DataSource* DS_Inconsistencia = nullptr;
    ui::cxGrid* cxGrid1 = nullptr;
    ui::cxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    ui::cxGridDBColumn* cxGrid1DBTableView1CODIGO_EMPRESA = nullptr;
    ui::cxGridDBColumn* cxGrid1DBTableView1DATA = nullptr;
    ui::cxGridDBColumn* cxGrid1DBTableView1CHAVE = nullptr;
    ui::cxGridDBColumn* cxGrid1DBTableView1ESPECIE = nullptr;
    ui::cxGridDBColumn* cxGrid1DBTableView1DOCUMENTO = nullptr;
    ui::cxGridDBColumn* cxGrid1DBTableView1DESCRICAO = nullptr;

    // The list on paper, over the same rows.
    std::unique_ptr<print::Report> Relatorio;
    print::ReportLabel* pplbEmpresa = nullptr;
    print::ReportLabel* pplbPeriodo = nullptr;

    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void B_ImprimeClick(ui::Component* Sender);
    void RelatorioBeforePrint();

private:
    void MontaRelatorio();
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
