#pragma once
// "Detalhes Serviços Exportação" of a batch export: the batch-formation remittance an item's
// link draws on, its R.E. and the quantity exported, never above what the remittance has left.
#include "framework/DetailGrid5.h"
#include "invoices/outgoing/NotaAvulsaDetalheItemExportacaoRemessa.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_NotaAvulsaDetalheItemExportacaoRemessa : public TF_DetailGrid5,
                                                  public forms::NotaAvulsaDetalheItemExportacaoRemessaMembers {
public:
    explicit TF_NotaAvulsaDetalheItemExportacaoRemessa(ui::Component* owner);
    ~TF_NotaAvulsaDetalheItemExportacaoRemessa() override;
    ORVEX_CLASS("TF_NotaAvulsaDetalheItemExportacaoRemessa", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    // The remittance's key when the window was shown: leaving it unchanged reads nothing again.
    double vOldSequencialNotaSaida = 0;

    void FormShow(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void DBEditnotaExit(ui::Component* Sender);
    void DBEditnotaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void btnNEClick(ui::Component* Sender);
};

extern TF_NotaAvulsaDetalheItemExportacaoRemessa* F_NotaAvulsaDetalheItemExportacaoRemessa;
