#pragma once
// The carcass weighings of the billing list's current order, as the plant classified them.
#include "framework/Form5.h"
#include "purchase/billing/ConsultaCarcacas.members.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class HandlerTable;
}

class TF_ConsultaCarcacas : public TF_Single_Form5, public forms::ConsultaCarcacasMembers {
public:
    explicit TF_ConsultaCarcacas(ui::Component* owner);
    ORVEX_CLASS("TF_ConsultaCarcacas", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void Q_CarcacasAfterOpen(db::DataSet& DataSet);
};
