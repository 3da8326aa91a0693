#pragma once
// The lookup of report-parameter windows: the search of TF_PesquisaGlobal5 in a grid-pack
// view, with an active/inactive filter and a multi-select mode that returns every marked row.
#include <memory>
#include <string>

#include "framework/PesquisaGlobal.h"
#include "framework/PesquisaGlobal5Report.members.h"
#include "platform/core/StringList.h"

namespace ui {
class cxGridDBColumn;
class HandlerTable;
struct CellStyle;
struct GridRecord;
}  // namespace ui

// One lookup's description; back to these defaults after every run.
struct TParametrosPesquisa {
    std::string Sql;
    core::Variant ResultField = 1;
    core::Variant DefaultField = 2;
    core::Variant DefaultOperator = 3;
    std::string nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    // The statement's first column is the numeric mark column SEL.
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public ui::Form, public forms::PesquisaGlobal5ReportMembers {
public:
    explicit TF_PesquisaGlobal5Report(ui::Component* owner);
    ~TF_PesquisaGlobal5Report() override;
    ORVEX_CLASS("TF_PesquisaGlobal5Report", ui::Form)
    static const ui::HandlerTable& Handlers();

    // The chosen column of the chosen (or marked) rows as text; nullptr when cancelled.
    std::unique_ptr<core::StringList> Open();
    std::string Predicado(const std::string& operador, const std::string& valor);
    void LimpaParametros();

    TParametrosPesquisa parametrosPesquisa;

    void FormShow(ui::Component* Sender);
    void FormCloseQuery(ui::Component* Sender, bool& CanClose);
    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);
    void B_LocalizaClick(ui::Component* Sender);
    void Word_SearchChange(ui::Component* Sender);
    void chkAtivosClick(ui::Component* Sender);
    void chkInativosClick(ui::Component* Sender);
    void cxGrid1DBTableView1DblClick(ui::Component* Sender);
    void cxGrid1DBTableView1CellDblClick(ui::Component* Sender, ui::cxGridDBColumn* Column);
    void cxGrid1DBTableView1CustomDrawCell(ui::Component* Sender, ui::cxGridDBColumn* Column,
                                           const ui::GridRecord& Record, ui::CellStyle& Style, bool& Done);
    void Localizar1Click(ui::Component* Sender);
    void b_SelecionarTodosClick(ui::Component* Sender);
    void b_DesmarcarTodosClick(ui::Component* Sender);
    void b_InverterSelecaoClick(ui::Component* Sender);

private:
    void MontaConsulta();
    enum class Marca { Todos, Nenhum, Inverte };
    void Marcar(Marca marca);
    void MarcaAtual(int valor);
    std::string valorPredicado_;
    bool mostrando_ = false;
};
