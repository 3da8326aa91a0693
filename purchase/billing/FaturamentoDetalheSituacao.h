#pragma once
// The real settlements of the billing list's current order: deleting one with all its rows
// and reopening a closed one under a supervisor's login.
#include "framework/Form5.h"
#include "platform/ui/Types.h"

namespace db {
class Query;
class DataSet;
}  // namespace db
namespace ui {
class HandlerTable;
class SpeedButton;
class DBGrid;

}  // namespace ui

class TF_FaturamentoDetalheSituacao : public TF_Single_Form5 {
public:
    explicit TF_FaturamentoDetalheSituacao(ui::Component* owner);
    ORVEX_CLASS("TF_FaturamentoDetalheSituacao", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    db::Query* Q_OutroAcerto = nullptr;
    ui::SpeedButton *SpeedButton3 = nullptr, *SpeedButton6 = nullptr;

    void AtivaQueryAcerto();
    void HabilitaBotoes();

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void SpeedButton3Click(ui::Component* Sender);
    void SpeedButton6Click(ui::Component* Sender);
    void Q_OutroAcertoAfterOpen(db::DataSet& DataSet);
    void Q_OutroAcertoAfterScroll(db::DataSet& DataSet);
};

extern TF_FaturamentoDetalheSituacao* F_FaturamentoDetalheSituacao;
