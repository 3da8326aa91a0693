#pragma once
// "Adicionar Cheques": finds cheque movements of the chosen account, not yet printed or printed
// in a period, and puts the one picked into the cheque window's list.
#include "bankfiles/returns/Impressao_Cheque_Adiciona_Tremora.members.h"
#include "framework/Form.h"

namespace db {
class Query;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Impressao_Cheque_Adiciona_Tremora : public TF_Single_Form, public forms::Impressao_Cheque_Adiciona_TremoraMembers {
public:
    explicit TF_Impressao_Cheque_Adiciona_Tremora(ui::Component* owner);
    ORVEX_CLASS("TF_Impressao_Cheque_Adiciona_Tremora", TF_Single_Form)

    void FormCreate(ui::Component* Sender);
    void AdrockRadioGroup1Click(ui::Component* Sender);
    void b_executaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void b_cancelaClick(ui::Component* Sender);

private:
    static const ui::HandlerTable& Handlers();
    void Reabre(db::Query* q);
};

extern TF_Impressao_Cheque_Adiciona_Tremora* F_Impressao_Cheque_Adiciona_Tremora;
