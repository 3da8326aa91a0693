#pragma once
// "Modificar Cheque": the payee of a cheque of the cheque window's list; number and amount
// are shown only.
#include "framework/Detail_Grid.h"

namespace db {
class DataSource;
}

namespace ui {
class DBEdit;
class HandlerTable;
}  // namespace ui

class TF_Impressao_Cheque_Modifica_Tremora : public TF_Detail_Grid {
public:
    // source: the cheque window's list, which the boxes show.
    TF_Impressao_Cheque_Modifica_Tremora(ui::Component* owner, db::DataSource* source);
    ORVEX_CLASS("TF_Impressao_Cheque_Modifica_Tremora", TF_Detail_Grid)

    ui::DBEdit* DBEdit1 = nullptr;
    ui::DBEdit* DBEdit2 = nullptr;
    ui::DBEdit* DBEdit3 = nullptr;

private:
    static const ui::HandlerTable& Handlers();
};
