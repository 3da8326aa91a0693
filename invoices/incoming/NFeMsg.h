#pragma once
// The notes an NF-e run was asked for but did not write, with a hint on the usual cause.
#include <cstdint>
#include <vector>

#include "invoices/incoming/NFe.h"
#include "invoices/incoming/NFeMsg.members.h"
#include "platform/ui/Form.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_NFe_Msg : public ui::Form, public forms::NFeMsgMembers {
public:
    explicit TF_NFe_Msg(ui::Component* owner);
    ~TF_NFe_Msg() override;
    ORVEX_CLASS("TF_NFe_Msg", ui::Form)
    static const ui::HandlerTable& Handlers();

    void preencher_grid(const std::vector<TF_NFe::NotaSolicitada>& notas, int16_t linhas);
    void FormShow(ui::Component* Sender);
    void BitBtn_DicaClick(ui::Component* Sender);
    void BitBtn_OkClick(ui::Component* Sender);
};

extern TF_NFe_Msg* F_NFe_Msg;
