#pragma once
// The settlement editor: the seller and farm of the settlement, its slaughter lots (each
// added or removed recomputes the settlement) and its totals.
#include <string>
#include <vector>

#include "framework/Form5.h"

namespace db {
class Query;
class DataSource;
}  // namespace db
namespace ui {
class DBEdit;
class DBGrid;
class HandlerTable;
class Label;
class SpeedButton;
}  // namespace ui

class TF_ItemFaturamentoDetalhe : public TF_Single_Form5 {
public:
    explicit TF_ItemFaturamentoDetalhe(ui::Component* owner);
    ORVEX_CLASS("TF_ItemFaturamentoDetalhe", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;
    ui::Label *lblPecuarista = nullptr, *lblPropriedade = nullptr;
    ui::Label *lblValorNegociado = nullptr, *lblIcmsOrigem = nullptr, *lblBonusQualidade = nullptr,
              *lblBonusFidelidade = nullptr, *lblIncentivo = nullptr, *lblFunrural = nullptr,
              *lblFundeinfra = nullptr, *lblFundesa = nullptr, *lblTotalLiquido = nullptr,
              *lblAdiantamento = nullptr, *lblTotalPagar = nullptr;
    ui::SpeedButton *SpeedButton4 = nullptr, *SpeedButton6 = nullptr, *B_Grava = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    db::DataSource *DS_Acerto = nullptr, *DS_LotesAbatidos = nullptr;
    db::Query* Q_LotesAbatidos = nullptr;

    // The lots of the order and farm this settlement may still take.
    std::vector<double> LotesDisponiveis() const;
    void AtivaQuery();
    void AtualizaTotais();
    std::vector<std::string> RecusasGravacao() const;

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void SpeedButton4Click(ui::Component* Sender);
    void SpeedButton6Click(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);

private:
    void AdicionaLote(double lote);
};

extern TF_ItemFaturamentoDetalhe* F_ItemFaturamentoDetalhe;
