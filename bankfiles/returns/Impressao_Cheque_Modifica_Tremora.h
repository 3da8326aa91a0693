#pragma once
// "Modificar Cheque": the payee of a cheque of the cheque window's list; number and amount
// are shown only.
#include "bankfiles/returns/Impressao_Cheque_Modifica_Tremora.members.h"
#include "framework/Detail_Grid.h"

namespace db {
class DataSource;
}

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Impressao_Cheque_Modifica_Tremora : public TF_Detail_Grid, public forms::Impressao_Cheque_Modifica_TremoraMembers {
public:
    // source: the cheque window's list, which the boxes show.
    TF_Impressao_Cheque_Modifica_Tremora(ui::Component* owner, db::DataSource* source);
    ORVEX_CLASS("TF_Impressao_Cheque_Modifica_Tremora", TF_Detail_Grid)

private:
    static const ui::HandlerTable& Handlers();
};
