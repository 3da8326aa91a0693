#pragma once
// The real settlements of the billing list's current order: adding and altering them in the
// real settlement editor, deleting one with all its rows, printing its promissory notes and
// reopening a closed one under a supervisor's login.
#include <string>

#include "framework/Form5.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Types.h"
#include "purchase/billing/FaturamentoDetalheSituacao.members.h"
#include "purchase/billing/AcertosReais.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_FaturamentoDetalheSituacao : public TF_Single_Form5, public AcertosReais, public forms::FaturamentoDetalheSituacaoMembers {
public:
    explicit TF_FaturamentoDetalheSituacao(ui::Component* owner);
    ORVEX_CLASS("TF_FaturamentoDetalheSituacao", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    db::Query& QueryOutroAcerto() const override;
    double Ordem() const override;
    double Empresa() const override;
    void AtivaQueryAcerto() override;
    void AtivaQueryAcerto(double idAcerto) override;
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
