#pragma once
// The day's list-price additions per species, which the billing calculation may add to the
// net unit values, and the editor of one addition.
#include "framework/DetailGrid5.h"
#include "framework/EntryGrid5.h"
#include "purchase/billing/AcrescimoPauta.members.h"
#include "purchase/billing/AcrescimoPautaDetalhe.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_AcrescimoPauta : public TF_EntryGrid5, public forms::AcrescimoPautaMembers {
public:
    explicit TF_AcrescimoPauta(ui::Component* owner);
    ~TF_AcrescimoPauta() override;
    ORVEX_CLASS("TF_AcrescimoPauta", TF_EntryGrid5)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void B_LocalizaClick(ui::Component* Sender);
    // New, alter (also a double click) and delete, by the control used.
    void B_NovoClick(ui::Component* Sender);
    void MainTableAfterInsert(db::DataSet& DataSet);
};

class TF_AcrescimoPautaDetalhe : public TF_DetailGrid5, public forms::AcrescimoPautaDetalheMembers {
public:
    explicit TF_AcrescimoPautaDetalhe(ui::Component* owner);
    ~TF_AcrescimoPautaDetalhe() override;
    ORVEX_CLASS("TF_AcrescimoPautaDetalhe", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
};

extern TF_AcrescimoPauta* F_AcrescimoPauta;
extern TF_AcrescimoPautaDetalhe* F_AcrescimoPautaDetalhe;
