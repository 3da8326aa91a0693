#pragma once
// "Aprovação Financeiro": the host ERP's financial approval list, in its place, over the open
// receivable titles entered for returned orders (origin "D"); "&Detalhe" stops the list's refresh (Timer1) and
// opens the module's return approval detail on the current title, which starts it again.
#include <functional>

#include "host/windows/AprovacaoFinanceiro.members.h"
#include "platform/ui/Form.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_AprovacaoTituloPagar : public ui::Form, public forms::AprovacaoFinanceiroMembers {
public:
    explicit TF_AprovacaoTituloPagar(ui::Component* owner);
    ORVEX_CLASS("TF_AprovacaoTituloPagar", ui::Form)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void B_DetalheClick(ui::Component* Sender);
    void Timer1Timer(ui::Component* Sender);

    // The module's approval detail, set by the host before the window shows.
    std::function<void(ui::Form& lista)> DetalheAprovacao;
};
