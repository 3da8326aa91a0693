#pragma once
// "Conversão de Títulos a Pagar": the conversions of a company in a period; new ones and
// changes go through the detail window, which reads this window's header and company queries.
#include "bankfiles/returns/Conversao_Titulo.members.h"
#include "framework/EntryGrid2.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Conversao_Titulos : public TF_EntryGrid2, public forms::Conversao_TituloMembers {
public:
    explicit TF_Conversao_Titulos(ui::Component* owner);
    ORVEX_CLASS("TF_Conversao_Titulos", TF_EntryGrid2)

    void FormCreate(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void DBLookupComboBox1CloseUp(ui::Component* Sender);
    void b_LocalizaClick(ui::Component* Sender);
    void Q_ConversaoBeforeOpen(db::DataSet& DataSet);
    void Q_ConversaoAfterOpen(db::DataSet& DataSet);
    void Q_ConversaoAfterInsert(db::DataSet& DataSet);
    void Q_ConversaoBeforePost(db::DataSet& DataSet);
    void Q_ConversaoAfterPost(db::DataSet& DataSet);
    void B_NovoClick(ui::Component* Sender);
    void B_AlteraClick(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void B_ExcluiClick(ui::Component* Sender);

    // The company chosen in the list: 0 means any.
    double EmpresaEscolhida() const;

private:
    static const ui::HandlerTable& Handlers();
};

extern TF_Conversao_Titulos* F_Conversao_Titulos;
