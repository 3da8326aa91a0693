#include "bankfiles/returns/Impressao_Cheque_Modifica_Tremora.h"

#include "bankfiles/returns/Impressao_Cheque_Modifica_Tremora.form.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

const ui::HandlerTable& TF_Impressao_Cheque_Modifica_Tremora::Handlers() {
    return forms::Impressao_Cheque_Modifica_TremoraHandlers<TF_Impressao_Cheque_Modifica_Tremora>(nullptr);
}

TF_Impressao_Cheque_Modifica_Tremora::TF_Impressao_Cheque_Modifica_Tremora(ui::Component* owner, db::DataSource* source)
    : TF_Detail_Grid(owner) {
    forms::LoadImpressao_Cheque_Modifica_Tremora(*this, &Handlers());
    for (ui::DBEdit* e : {DBEdit1, DBEdit2, DBEdit3}) e->SetDataSource(source);
    FirstTabField = DBEdit2;
}
