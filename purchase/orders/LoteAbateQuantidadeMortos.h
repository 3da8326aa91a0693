#pragma once
// The animals of a lot that died in transit and in sequestration, confirmed against the
// lot's weighings before its weighing is closed.
#include "framework/DetailGrid5.h"
#include "purchase/orders/LoteAbateQuantidadeMortos.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui
namespace db {
class Query;
class DataSet;
}  // namespace db

class TF_LoteAbateQuantidadeMortos : public TF_DetailGrid5, public forms::LoteAbateQuantidadeMortosMembers {
public:
    explicit TF_LoteAbateQuantidadeMortos(ui::Component* owner);
    ~TF_LoteAbateQuantidadeMortos() override;
    ORVEX_CLASS("TF_LoteAbateQuantidadeMortos", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    // The component "MainTable" (the lot's counts): the framework's MainTable takes its name.
    db::Query* Q_MainTable = nullptr;
    bool vConfirmado = false;  // the count was saved

    // Opens the lot's row for editing.
    void AbreLote(const core::Variant& idLoteAbate);

    void FormShow(ui::Component* Sender);
    void MainTableAfterOpen(db::DataSet& DataSet);
    void MainTableBeforePost(db::DataSet& DataSet);
    void DBEdit9Exit(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
};

extern TF_LoteAbateQuantidadeMortos* F_LoteAbateQuantidadeMortos;
