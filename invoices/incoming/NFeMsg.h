#pragma once
// The notes an NF-e run was asked for but did not write, with a hint on the usual cause.
#include <cstdint>
#include <vector>

#include "invoices/incoming/NFe.h"
#include "platform/ui/Form.h"

namespace ui {
class BitBtn;
class GroupBox;
class HandlerTable;
class Image;
class Label;
class ListView;
class Memo;
class Panel;
}  // namespace ui

class TF_NFe_Msg : public ui::Form {
public:
    explicit TF_NFe_Msg(ui::Component* owner);
    ~TF_NFe_Msg() override;
    ORVEX_CLASS("TF_NFe_Msg", ui::Form)
    static const ui::HandlerTable& Handlers();

    ui::Panel* Panel1 = nullptr;
    ui::Image* Image1 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Panel* Panel2 = nullptr;
    // Three columns (note, series, recipient), one row per missing note; the platform has
    // no string grid, so a report-style list stands in for it.
    ui::ListView* StringGrid1 = nullptr;
    ui::Panel* Panel_Dica = nullptr;
    ui::GroupBox* GroupBox1 = nullptr;
    ui::Memo* Memo_Dica = nullptr;
    ui::Panel* Panel3 = nullptr;
    ui::BitBtn* BitBtn_Dica = nullptr;
    ui::BitBtn* BitBtn_Ok = nullptr;

    void preencher_grid(const std::vector<TF_NFe::NotaSolicitada>& notas, int16_t linhas);
    void FormShow(ui::Component* Sender);
    void BitBtn_DicaClick(ui::Component* Sender);
    void BitBtn_OkClick(ui::Component* Sender);
};

extern TF_NFe_Msg* F_NFe_Msg;
