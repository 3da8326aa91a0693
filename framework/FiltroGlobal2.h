#pragma once
// The criteria-grid filter dialog of the browse windows.
#include <string>
#include <vector>

#include "framework/FiltroGlobal2.members.h"
#include "platform/core/StringList.h"
#include "platform/core/Variant.h"
#include "platform/ui/Form.h"

namespace db {
class Query;
class DataSet;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_FiltroGlobal2 : public ui::Form, public forms::FiltroGlobal2Members {
public:
    explicit TF_FiltroGlobal2(ui::Component* owner);
    ~TF_FiltroGlobal2() override;
    ORVEX_CLASS("TF_FiltroGlobal2", ui::Form)
    static const ui::HandlerTable& Handlers();

    // True when the last Filtro applied a filter.
    bool OK = false;

    // Shows the dialog and, on OK, filters MTable.
    void Filtro(db::Query*& MTable);

    void B_OK1Click(ui::Component* Sender);
    void B_Cancela1Click(ui::Component* Sender);
    void Q_CriterioAfterInsert(db::DataSet& DataSet);
    void DBEdit2Click(ui::Component* Sender);
    void DBEdit1Click(ui::Component* Sender);
    void DBComboBox2Change(ui::Component* Sender);

private:
    // The WHERE line of the current criteria row.
    std::string LinhaCriterio(db::Query& MTable, bool primeira);
    std::string Formata(db::Query& MTable, const std::string& campo, const std::string& valor);
    bool TestaCriterio(const core::StringList& linhas, bool temCriterios);

    std::vector<core::Variant> ParametersValues;
    std::string CampoDefault;
};

// Copies every row of source into destination (reopened first, its cache dropped).
void CopiaCriterios(db::Query& destino, db::Query& origem);
