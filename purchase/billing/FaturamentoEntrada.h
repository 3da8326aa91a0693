#pragma once
// The billing list: the orders of a company released for billing and slaughtered in a
// period, how far their settlements went, and the settlements of the chosen order.
#include <string>

#include "platform/ui/DBGrid.h"
#include "purchase/billing/FaturamentoEntrada.members.h"
#include "purchase/billing/ListaOrdensFaturamento.h"
#include "purchase/orders/CF_OrdemCompra.h"

namespace ui {
class Column;
class DBGrid;
class HandlerTable;
}  // namespace ui

// Row colour of the list: black pending, 277905 cancelled or denied, green printed, blue billed.
enum class CorFaturamento { Pendente, Cancelada, Impressa, Faturada };
CorFaturamento CorLinhaFaturamento(double ordens, double liquido, double lotes, double impressa, double cancelada);

class TF_FaturamentoEntrada : public TCF_OrdemCompra, public ListaOrdensFaturamento, public forms::FaturamentoEntradaMembers {
public:
    explicit TF_FaturamentoEntrada(ui::Component* owner);
    ~TF_FaturamentoEntrada() override;
    ORVEX_CLASS("TF_FaturamentoEntrada", TCF_OrdemCompra)
    static const ui::HandlerTable& Handlers();

    std::string form;

    // Runs the search: the list's text with the filters unless "Visualizar Todos" is on.
    void Pesquisa(const CriteriosFaturamento& c) override;
    // The search window's search (before it exists: the chosen company, received orders,
    // slaughtered today).
    void PesquisaPadrao() override;
    db::Query& Ordens() override;
    db::Query& EmpresaEscolhida() override;
    db::Query& ParametrosEmpresa() override;
    db::Query& ParametrosMateriais() override;
    void InverteVisualizarTodos() override;
    // The company's parameters and the shortcuts' key, then the search.
    void MudaEmpresa();

    void FormShow(ui::Component* Sender);
    void B_AlteraClick(ui::Component* Sender);
    void B_CarcacasClick(ui::Component* Sender);
    void MainTableAfterScroll(db::DataSet& DataSet);
    void DBGrid1DrawColumnCell(ui::Component* Sender, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                               ui::GridDrawState State);
    // The font colour of the current row, as the legend shows it.
    ui::Color CorDaLinha() const;
    void DBLookupComboBox1CloseUp(ui::Component* Sender);
    void B_Pesquisa_PrincipalClick(ui::Component* Sender);
    // A supervisor's login, then the shortcuts window.
    void Atalhos1Click(ui::Component* Sender);
};

extern TF_FaturamentoEntrada* F_FaturamentoEntrada;
