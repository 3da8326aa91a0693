#pragma once
// "Devolução de Produtos": the host ERP's return window, in its place. The clerk gives the
// company and the invoice returned (all its items come back, their value as the discount), the
// kind, "Parcial"/"Integral", "Quebra de Peso" and the romaneio's carrier, plate and seal;
// "&Executar" hands the return to the module's returns wizard and shows what it concluded.
#include <functional>

#include "host/windows/DevolucaoMercadoria.members.h"
#include "invoices/outgoing/ContextoDevolucao.h"
#include "platform/ui/Form.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_DevolucaoMercadoria : public ui::Form, public forms::DevolucaoMercadoriaMembers {
public:
    explicit TF_DevolucaoMercadoria(ui::Component* owner);
    ORVEX_CLASS("TF_DevolucaoMercadoria", ui::Form)
    static const ui::HandlerTable& Handlers();

    void edtNotaExit(ui::Component* Sender);
    void B_ExecutarClick(ui::Component* Sender);

    // The module's wizard entry, set by the host before the window shows.
    std::function<void(devolucao::DadosDevolucao&)> AssistenteDevolucao;
    // The last return handed over (its results as the wizard left them).
    devolucao::DadosDevolucao ContextoDevolucao;

private:
    void CarregaNota();
    void RemoverItemDevolvido();
    double nota_ = 0;
};
