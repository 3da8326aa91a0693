#pragma once
// Settling the lines of a run with the client's cheques: the account they go to, the cheques
// saved one by one as they are registered, and OK writing one cheque settlement per title
// linked to every cheque once both totals agree. Cancel removes the cheques saved meanwhile.
#include <string>

#include "finance/receivables/Recebimento_Titulo_Cheque.members.h"
#include "framework/Filter.h"

namespace ui {
class HandlerTable;
}  // namespace ui
namespace db {
class DataSet;
}  // namespace db

class TF_Recebimento_Titulo_Cheque : public TFilter, public forms::Recebimento_Titulo_ChequeMembers {
public:
    explicit TF_Recebimento_Titulo_Cheque(ui::Component* owner);
    ~TF_Recebimento_Titulo_Cheque() override;
    ORVEX_CLASS("TF_Recebimento_Titulo_Cheque", TFilter)
    static const ui::HandlerTable& Handlers();

    // "N" while a cheque is added, "A" while one is changed (the cheque editor reads it).
    std::string operacao;
    // "N": a new settlement.
    std::string operacao_cheque;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void Edit3Exit(ui::Component* Sender);
    void Edit3KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_contaClick(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void b_modificaClick(ui::Component* Sender);
    void b_excluiClick(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void Modifica1Click(ui::Component* Sender);
    void Exclui1Click(ui::Component* Sender);
    void Adiciona1Click(ui::Component* Sender);
    void Modifica2Click(ui::Component* Sender);
    void DBGrid2DblClick(ui::Component* Sender);
    void Exclui2Click(ui::Component* Sender);
    void Q_TotalAfterOpen(db::DataSet& DataSet);
    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);

    // Adiciona only while the cheques cannot end up paying several titles together.
    void RegraAdicao();
    void SomaCheques();

private:
    void AbreTransacao();
    void ReabreTotal();
    void GravaLiquidacao();
    void LimpaCancelamento();
};

extern TF_Recebimento_Titulo_Cheque* F_Recebimento_Titulo_Cheque;
