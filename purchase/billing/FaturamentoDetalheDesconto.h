#pragma once
// "Parâmetros para o Acerto": extra expenses and the seller's advances the settlement's
// incoming invoice deducts, then the settlement figured again with them. Mode "C" works on
// the settlement list's current settlement and its editor, mode "R" on the real settlement
// list's current settlement.
#include <string>

#include "framework/Form5.h"
#include "platform/ui/Types.h"
#include "purchase/billing/FaturamentoDetalheDesconto.members.h"
#include "purchase/billing/ParametrosAcerto.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_FaturamentoDetalheDesconto : public TF_Single_Form5, public forms::FaturamentoDetalheDescontoMembers {
public:
    explicit TF_FaturamentoDetalheDesconto(ui::Component* owner);
    ORVEX_CLASS("TF_FaturamentoDetalheDesconto", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    // "C" or "R"; empty means "C".
    std::string situacao_lote;
    // Set once the OK ran through; decides what closing does.
    bool confirmado = false;

    void FormShow(ui::Component* Sender);
    void FormCloseQuery(ui::Component* Sender, bool& CanClose);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_SairClick(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void DBGrid2ColExit(ui::Component* Sender);
    void DBGrid2Exit(ui::Component* Sender);
    void DBGrid2KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void Q_TempAdiantamentoNotaEntradaBeforePost(db::DataSet& DataSet);
    void Q_TempAdiantamentoNotaEntradaAfterPost(db::DataSet& DataSet);

private:
    bool Real() const { return situacao_lote == "R"; }
    double Ordem() const;
    double IdAcerto() const;
    // The incoming invoice of the fiscal editor's current invoice row (0 without one).
    double NotaEditor() const;
    // The available and picked lists and their totals again, with the buttons.
    void Reabre();
    void PostaEscolhido();
    faturamento::EntradaParametros Entrada() const;
    void Confirma();
};

extern TF_FaturamentoDetalheDesconto* F_FaturamentoDetalheDesconto;

// Runs the window modally in the mode given, owned by dono, and releases it.
void MostraParametrosAcerto(ui::Component* dono, const std::string& modo);
