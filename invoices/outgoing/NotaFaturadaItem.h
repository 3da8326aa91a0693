#pragma once
// One item of a billed outgoing invoice and the weighings (batch weights) that make up its
// quantity. It edits the current row of the invoice detail window's item query; each weighing
// is written as it is posted or deleted, and the invoice's net weight follows the change.
#include "framework/DetailGrid2.h"
#include "invoices/outgoing/NotaFaturadaItem.members.h"

namespace ui {
class HandlerTable;
}

class TF_Faturamento_Nota_Saida_Item : public TF_DetailGrid2, public forms::NotaFaturadaItemMembers {
public:
    explicit TF_Faturamento_Nota_Saida_Item(ui::Component* owner);
    ~TF_Faturamento_Nota_Saida_Item() override;
    ORVEX_CLASS("TF_Faturamento_Nota_Saida_Item", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void B_NovoClick(ui::Component* Sender);
    void b_produtoClick(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void DBEdit3Exit(ui::Component* Sender);
    void DBEdit4Exit(ui::Component* Sender);
    void DBEdit5Exit(ui::Component* Sender);
    void AdrockDBRadioGroup1Click(ui::Component* Sender);
    void B_AdicionaClick(ui::Component* Sender);
    void B_ModificaClick(ui::Component* Sender);
    void B_ExcluiClick(ui::Component* Sender);
    void Adiciona1Click(ui::Component* Sender);
    void Exclui1Click(ui::Component* Sender);
    void Q_Item_LoteAfterInsert(db::DataSet& DataSet);
    void Q_Item_LoteBeforePost(db::DataSet& DataSet);
    void Q_Item_LoteAfterPost(db::DataSet& DataSet);
    void Q_Item_LoteAfterOpen(db::DataSet& DataSet);

    // VALOR_TOTAL of the item row from its quantity or weight, price and discount.
    void Valor_Total();
    // The weighings against the quantity; a disagreement shows the message, puts the item in
    // edit state and aborts.
    void Verifica_Pesagens();

private:
    bool Frigorifico() const;
    bool Editando() const;
    void PostaPesagem();
    // The invoice's net weight moved by the difference a weighing made.
    void SomaPesoNota(double diferenca);
};

extern TF_Faturamento_Nota_Saida_Item* F_Faturamento_Nota_Saida_Item;
