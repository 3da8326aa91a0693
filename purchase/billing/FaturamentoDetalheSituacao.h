#pragma once
// The real settlements of the billing list's current order: adding and altering them in the
// real settlement editor, deleting one with all its rows, printing its promissory notes and
// reopening a closed one under a supervisor's login.
#include <string>

#include "framework/Form5.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Types.h"
#include "purchase/billing/FaturamentoDetalheSituacao.members.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_FaturamentoDetalheSituacao : public TF_Single_Form5, public forms::FaturamentoDetalheSituacaoMembers {
public:
    explicit TF_FaturamentoDetalheSituacao(ui::Component* owner);
    ORVEX_CLASS("TF_FaturamentoDetalheSituacao", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    // Working state shared with the editor: "N" until a new settlement's first post, then "A".
    std::string situacao_outroacerto = "A";
    double NumeroLote = 0, desconto_pf = 0, adiantamento = 0, adiantamento_compra = 0;
    int exclusao = 0;

    double Ordem() const;
    double Empresa() const;
    void AtivaQueryAcerto();
    // Reopens the list on the given settlement.
    void AtivaQueryAcerto(double idAcerto);
    void HabilitaBotoes();

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void SpeedButton3Click(ui::Component* Sender);
    // The purchase order's detail window, as billing opens it.
    void B_GravaClick(ui::Component* Sender);
    // New, alter and delete share it, by the control used.
    void SpeedButton4Click(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    // The promissory notes of the current settlement.
    void SpeedButton8Click(ui::Component* Sender);
    // The settlement parameters of the current real settlement.
    void SpeedButton1Click(ui::Component* Sender);
    void Q_OutroAcertoAfterOpen(db::DataSet& DataSet);
    void Q_OutroAcertoAfterScroll(db::DataSet& DataSet);
    void DBGrid1DrawColumnCell(ui::Component* Sender, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                               ui::GridDrawState State);

private:
    void Exclui();
};

extern TF_FaturamentoDetalheSituacao* F_FaturamentoDetalheSituacao;
