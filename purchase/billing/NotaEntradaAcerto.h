#pragma once
// A fiscal settlement seen from its incoming invoice: its order, its values typed by hand,
// the producer invoices it refers to, its ICMS statement and the slaughter lots linked to it.
#include <string>

#include "framework/DetailGrid5.h"
#include "purchase/billing/NotaEntradaAcerto.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_NotaEntradaAcerto : public TF_DetailGrid5, public forms::NotaEntradaAcertoMembers {
public:
    explicit TF_NotaEntradaAcerto(ui::Component* owner);
    ~TF_NotaEntradaAcerto() override;
    ORVEX_CLASS("TF_NotaEntradaAcerto", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void SpeedButton27Click(ui::Component* Sender);
    void DBEdit29KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton29Click(ui::Component* Sender);
    void DBEdit39KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton1Click(ui::Component* Sender);
    void SpeedButton31Click(ui::Component* Sender);
    void SpeedButton30Click(ui::Component* Sender);
    void VisualizadadosReais1Click(ui::Component* Sender);

    // The incoming-invoice window opens this one for its settlements.
    static void Registra();

private:
    void AbreLotes();
    // A pending change of the row is stored before the lots change.
    void GravaPendente();
};

// The producer-invoice list with one more number: ", " between numbers.
std::string AcrescentaNotaProdutor(const std::string& lista, const std::string& numero);

extern TF_NotaEntradaAcerto* F_NotaEntradaAcerto;
