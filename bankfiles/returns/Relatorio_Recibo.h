#pragma once
// "Impressão de Recibos": the receipts of the cheques selected in the cheque window, shown or
// printed.
#include <functional>
#include <string>

#include "bankfiles/returns/Relatorio_Recibo.members.h"
#include "framework/Print_Form5.h"

namespace print {
class Document;
}
namespace ui {
class HandlerTable;
}
class TF_Impressao_Cheque_Tremora;

class TF_Relatorio_Recibo : public TF_Print_Form, public forms::Relatorio_ReciboMembers {
public:
    TF_Relatorio_Recibo(ui::Component* owner, TF_Impressao_Cheque_Tremora& cheques);
    ORVEX_CLASS("TF_Relatorio_Recibo", TF_Print_Form)

    // Both buttons run the receipts; the sender tells a preview from a print.
    void B_ImprimeClick(ui::Component* Sender);
    // The movement keys of the rows selected in the cheque grid, in list order.
    std::string MovimentosSelecionados() const;

private:
    static const ui::HandlerTable& Handlers();
    TF_Impressao_Cheque_Tremora& cheques_;
};

// Where previews of the receipts and of the issued-cheque list go; the module's viewer when unset.
extern std::function<void(const print::Document&)> VisualizaRelatorioCheque;
