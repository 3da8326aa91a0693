#pragma once
// The settlement editor: the seller and farm of the settlement, its slaughter lots (each
// added or removed recomputes the settlement), its totals and funds, and the pages of what
// hangs from it: producer invoices, invoice rows, payment lines, advances, occurrences and
// returns.
#include <string>
#include <vector>

#include "framework/DetailGrid5.h"

namespace db {
class Query;
class DataSource;
}  // namespace db
namespace ui {
class Button;
class DBEdit;
class DBGrid;
class HandlerTable;
class Label;
class PageControl;
class Panel;
class SpeedButton;
class TabSheet;
}  // namespace ui

class TF_ItemFaturamentoDetalhe : public TF_DetailGrid5 {
public:
    explicit TF_ItemFaturamentoDetalhe(ui::Component* owner);
    ORVEX_CLASS("TF_ItemFaturamentoDetalhe", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;
    ui::Label *lblPecuarista = nullptr, *lblPropriedade = nullptr;
    ui::Label *lblValorNegociado = nullptr, *lblIcmsOrigem = nullptr, *lblBonusQualidade = nullptr,
              *lblBonusFidelidade = nullptr, *lblIncentivo = nullptr, *lblFunrural = nullptr,
              *lblFundeinfra = nullptr, *lblFundesa = nullptr, *lblTotalLiquido = nullptr,
              *lblAdiantamento = nullptr, *lblTotalPagar = nullptr;
    ui::SpeedButton *SpeedButton4 = nullptr, *SpeedButton6 = nullptr;
    ui::SpeedButton *SpeedButton12 = nullptr, *SpeedButton9 = nullptr;
    ui::Button *B_CalcularTFSA = nullptr, *btnFundepec = nullptr;
    ui::PageControl *PageControl1 = nullptr, *PageControl2 = nullptr;
    ui::TabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
                 *TabSheet5 = nullptr, *TabSheet6 = nullptr;
    ui::Panel *Panel5 = nullptr, *pnlDesabilitaFinanceiro = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    db::DataSource *DS_Acerto = nullptr, *DS_LotesAbatidos = nullptr;
    db::Query *Q_LotesAbatidos = nullptr, *Q_NotaFiscalProdutor = nullptr, *Q_AcertoNotaFiscal = nullptr,
              *Q_FormaPagamento = nullptr, *Q_AdiantamentosNotaEntrada = nullptr, *Q_OcorrenciaAcerto = nullptr,
              *Q_Devolucao = nullptr;

    bool AcertoComLotes = false;
    bool gravouJustificativa = false;
    int GeraFinanceiro = 1;

    // The lots of the order and farm this settlement may still take.
    std::vector<double> LotesDisponiveis() const;
    void AtivaQuery();
    void AtualizaTotais();
    std::vector<std::string> RecusasGravacao() const;
    // Every editing control of the editor on or off.
    void HabilitaEdicao(bool Value);
    // The totals panel's values only while the settlement has lots.
    void habilitaTxtTotais();
    // The row was closed by someone else since it was read: warns and answers true.
    bool AcertoEncerrado();

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    // A legal-entity settlement whose returns do not close the gap to its invoices stays
    // open; pending advances need a justification.
    void FormCloseQuery(ui::Component* Sender, bool& CanClose);
    void FormKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton4Click(ui::Component* Sender);
    void SpeedButton6Click(ui::Component* Sender);
    void SpeedButton12Click(ui::Component* Sender);
    void SpeedButton9Click(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBEdit2KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void B_CalcularTFSAClick(ui::Component* Sender);
    void btnFundepecClick(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);

private:
    void AdicionaLote(double lote);
    // The pages' queries for the current settlement and its invoice.
    void AbrePaginas();
    // A new settlement's only seller and farm, then its only lot.
    void PreencheNovo();
    void MudaPropriedade(double propriedade);
    // The farm is set: its lots become reachable, and a new settlement takes its only lot.
    void SaiPropriedade();
    void AjustaBotoesCabecalho();
};

extern TF_ItemFaturamentoDetalhe* F_ItemFaturamentoDetalhe;
