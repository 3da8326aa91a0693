#pragma once
// "Motivo Devolução": the register of the reasons a sale comes back, active or inactive, each
// edited in TF_MotivoDevolucaoDetalhe; the returns wizard's reason page opens it.
#include "framework/EntryGrid2.h"
#include "invoices/outgoing/MotivoDevolucao.members.h"

namespace ui {
class Column;
class HandlerTable;
}  // namespace ui
namespace db {
class DataSet;
}

class TF_MotivoDevolucao : public TF_EntryGrid2, public forms::MotivoDevolucaoMembers {
public:
    explicit TF_MotivoDevolucao(ui::Component* owner);
    ~TF_MotivoDevolucao() override;
    ORVEX_CLASS("TF_MotivoDevolucao", TF_EntryGrid2)
    static const ui::HandlerTable& Handlers();

    // Reopens the list on the reasons of the chosen radio item (ATIVO 1 or 0).
    void AbreMotivos();

    void FormCreate(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void rdgAtivosClick(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void B_AlteraClick(ui::Component* Sender);
    void B_ExcluiClick(ui::Component* Sender);
    void B_PrintClick(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void DBGrid1TitleClick(ui::Component* Sender, ui::Column* Column);
    void Q_MotivoDevolucaoAfterInsert(db::DataSet& DataSet);
    void Q_MotivoDevolucaoBeforePost(db::DataSet& DataSet);
};

extern TF_MotivoDevolucao* F_MotivoDevolucao;
