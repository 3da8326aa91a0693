#include "bankfiles/returns/Impressao_Cheque_Modifica_Tremora.h"

#include "bankfiles/returns/Impressao_Cheque_Modifica_Tremora.form.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

const ui::HandlerTable& TF_Impressao_Cheque_Modifica_Tremora::Handlers() {
    static const ui::HandlerTable t{nullptr, {}};
    return t;
}

TF_Impressao_Cheque_Modifica_Tremora::TF_Impressao_Cheque_Modifica_Tremora(ui::Component* owner, db::DataSource* source)
    : TF_Detail_Grid(owner) {
    ui::LoadForm(*this, forms::Impressao_Cheque_Modifica_Tremora, &Handlers());
    ui::Member(*this, DBEdit1, "DBEdit1");
    ui::Member(*this, DBEdit2, "DBEdit2");
    ui::Member(*this, DBEdit3, "DBEdit3");
    for (ui::DBEdit* e : {DBEdit1, DBEdit2, DBEdit3}) e->SetDataSource(source);
    FirstTabField = DBEdit2;
}
