#pragma once
// The editor of one product excluded from the list price under an ICMS rule (the rule
// editor's Q_ItemProdutosPauta row).
#include "framework/DetailGrid5.h"
#include "purchase/parameters/GrupoIcmsItemProdutoPauta.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui
class TF_Grupo_Icms_Item;

class TF_GrupoIcmsItemProdutoPauta : public TF_DetailGrid5, public forms::GrupoIcmsItemProdutoPautaMembers {
public:
    explicit TF_GrupoIcmsItemProdutoPauta(ui::Component* owner);
    ORVEX_CLASS("TF_GrupoIcmsItemProdutoPauta", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    void btnProdutoClick(ui::Component* Sender);
    void edtProdutoChange(ui::Component* Sender);
    void edtProdutoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);

private:
    TF_Grupo_Icms_Item* regra_ = nullptr;
};
