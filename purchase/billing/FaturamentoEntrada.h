#pragma once
// The billing list: the orders of a company released for billing and slaughtered in a
// period, how far their settlements went, and the settlements of the chosen order.
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/DBGrid.h"
#include "purchase/billing/FaturamentoEntrada.members.h"
#include "purchase/orders/CF_OrdemCompra.h"

namespace ui {
class Column;
class DBGrid;
class HandlerTable;
}  // namespace ui

// The criteria of a search (0 any; situations "" unset).
struct CriteriosFaturamento {
    double empresa = 0, assessor = 0, proprietario = 0, ordem = 0, especie = 0;
    int data = 1;  // 0 purchase, 1 slaughter, 2 closing, 3 emission, -1 no date
    core::DateTime inicio, fim;
    std::string situacoes[6] = {"", "", "RE", "", "", ""};
};

// Row colour of the list: black pending, 277905 cancelled or denied, green printed, blue billed.
enum class CorFaturamento { Pendente, Cancelada, Impressa, Faturada };
CorFaturamento CorLinhaFaturamento(double ordens, double liquido, double lotes, double impressa, double cancelada);

class TF_FaturamentoEntrada : public TCF_OrdemCompra, public forms::FaturamentoEntradaMembers {
public:
    explicit TF_FaturamentoEntrada(ui::Component* owner);
    ~TF_FaturamentoEntrada() override;
    ORVEX_CLASS("TF_FaturamentoEntrada", TCF_OrdemCompra)
    static const ui::HandlerTable& Handlers();

    std::string form;

    // Runs the search: the list's text with the filters unless "Visualizar Todos" is on.
    void Pesquisa(const CriteriosFaturamento& c);
    // The search window's search (before it exists: the chosen company, received orders,
    // slaughtered today).
    void PesquisaPadrao();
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
