#pragma once
// The tabbed editor of one company's row of ORVEX_PEC.PARAMETROS. Its data-bound controls
// edit the list's current row through the list's DS_MainTable; the list validates and
// writes the row. Each tab with a page control of its own lives in a part class.
#include <string>

#include "framework/DetailGrid5.h"
#include "platform/ui/Types.h"
#include "purchase/parameters/AbaAbate.h"
#include "purchase/parameters/AbaFaturamento.h"
#include "purchase/parameters/EditorDetalhe.h"
#include "purchase/parameters/ParametrosCompraGadoDetalhe.members.h"

namespace db {
class DataSet;
}  // namespace db

class TF_ParametrosCompraGado;

class TF_ParametrosCompraGadoDetalhe : public TF_DetailGrid5,
                                       public EditorDetalhe,
                                       public AbaFaturamento,
                                       public AbaAbate {
public:
    explicit TF_ParametrosCompraGadoDetalhe(ui::Component* owner);
    ~TF_ParametrosCompraGadoDetalhe() override;
    ORVEX_CLASS("TF_ParametrosCompraGadoDetalhe", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    // The list that owns the editor (nullptr when created without one) and its data source,
    // to which every data-bound control of the tabs binds.
    TF_ParametrosCompraGado* Lista = nullptr;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_GravaClick(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void PageControl1Change(ui::Component* Sender);

    void b_empresaClick(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    // F3 on a lookup field clicks the search button beside it; the second only while that
    // button is enabled and visible.
    void PesquisaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void PesquisaHabilitadaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);

    // Lookup fields of "Geral", "Adiantamento" (button, exit, key-down each).
    void b_EmpenhoTransferenciaClick(ui::Component* Sender);
    void DBEdit12Exit(ui::Component* Sender);
    void b_EspecieTransferenciaClick(ui::Component* Sender);
    void DBEdit13Exit(ui::Component* Sender);
    void b_NaturezaTransferenciaClick(ui::Component* Sender);
    void DBEdit15Exit(ui::Component* Sender);
    void b_PecuaristaClick(ui::Component* Sender);
    void DBEdit39Exit(ui::Component* Sender);
    void b_PropriedadeClick(ui::Component* Sender);
    void DBEdit40Exit(ui::Component* Sender);
    void b_EmpenhoAdiantamentoClick(ui::Component* Sender);
    void DBEdit10Exit(ui::Component* Sender);
    void b_ObjetoCustoAdiantamentoClick(ui::Component* Sender);
    void DBEdit18Exit(ui::Component* Sender);
    void b_EmpenhoAdiantamentoIcmsClick(ui::Component* Sender);
    void DBEdit24Exit(ui::Component* Sender);
    void b_HistoricoClick(ui::Component* Sender);
    void DBEdit35Exit(ui::Component* Sender);
    void Q_LinhaProducaoAfterPost(db::DataSet& DataSet);
    void Q_Imprime_GTAAfterPost(db::DataSet& DataSet);
};

// Lives during one New, Alter or Delete of the list.
extern TF_ParametrosCompraGadoDetalhe* F_ParametrosCompraGadoDetalhe;
