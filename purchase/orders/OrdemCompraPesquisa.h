#pragma once
// The search of the purchase-order list: agent, seller of the order or of its invoices,
// species, number, a period on one of the order's dates and the states; "Localizar"
// reopens the list's queries with them.
#include "platform/ui/Form.h"
#include "purchase/orders/CF_OrdemCompraPesquisa.members.h"
#include "purchase/orders/OrdemCompraPesquisa.members.h"

namespace ui {
class HandlerTable;
class SpeedButton;
class Label;
class Edit;
class CheckBox;
}  // namespace ui

class TCF_OrdemCompraPesquisa : public ui::Form, public forms::CF_OrdemCompraPesquisaMembers {
public:
    explicit TCF_OrdemCompraPesquisa(ui::Component* owner);
    ORVEX_CLASS("TCF_OrdemCompraPesquisa", ui::Form)

    ui::CheckBox* CheckBox[6] = {};  // CheckBox1 .. CheckBox6: the states
};

class TF_OrdemCompraPesquisa : public TCF_OrdemCompraPesquisa, public forms::OrdemCompraPesquisaMembers {
public:
    explicit TF_OrdemCompraPesquisa(ui::Component* owner);
    ORVEX_CLASS("TF_OrdemCompraPesquisa", TCF_OrdemCompraPesquisa)
    static const ui::HandlerTable& Handlers();

    double assessor = 0;
    double proprietario = 0;

    void FormShow(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void NumEdit4Exit(ui::Component* Sender);
    void NumEdit5Exit(ui::Component* Sender);
    void NumEdit1Exit(ui::Component* Sender);
    void CheckBox7Click(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void SpeedButton4Click(ui::Component* Sender);
    void NumEdit4KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void NumEdit5KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void NumEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);

private:
    // The entity id of a code, and whether it plays the role of that type column.
    double Entidade(const std::string& codigo, ui::Label* nome, const char* tipo, const char* recusa,
                    ui::Edit* caixa);
    // The role's lookup: the code picked goes into caixa and the box is left through sai.
    void PesquisaEntidade(ui::Edit* caixa, const char* tipo, void (TF_OrdemCompraPesquisa::*sai)(ui::Component*));
    void SaiPecuarista(ui::Edit* caixa, ui::Label* nome, ui::Edit* outra, ui::SpeedButton* outroBotao);
};
