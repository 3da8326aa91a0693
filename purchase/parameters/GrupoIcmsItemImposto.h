#pragma once
// The editor of one tax type added to an ICMS rule (the rule editor's Q_Imposto row).
#include "framework/DetailGrid2.h"
#include "purchase/parameters/GrupoIcmsItemImposto.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui
class TF_Grupo_Icms_Item;

class TF_Grupo_Icms_Item_Imposto : public TF_DetailGrid2, public forms::GrupoIcmsItemImpostoMembers {
public:
    // owner is the rule editor, whose tax-type rows it edits.
    explicit TF_Grupo_Icms_Item_Imposto(ui::Component* owner);
    ORVEX_CLASS("TF_Grupo_Icms_Item_Imposto", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_tipo_impostoClick(ui::Component* Sender);

private:
    TF_Grupo_Icms_Item* regra_ = nullptr;
};
