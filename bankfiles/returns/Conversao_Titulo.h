#pragma once
// "Conversão de Títulos a Pagar": the conversions of a company in a period; new ones and
// changes go through the detail window, which reads this window's header and company queries.
#include "framework/EntryGrid2.h"

namespace db {
class DataSet;
class DataSource;
class Query;
class UpdateSql;
}  // namespace db
namespace ui {
class HandlerTable;
class DBGrid;
class DBLookupComboBox;
class DateEdit;
class SpeedButton;
}  // namespace ui

class TF_Conversao_Titulos : public TF_EntryGrid2 {
public:
    explicit TF_Conversao_Titulos(ui::Component* owner);
    ORVEX_CLASS("TF_Conversao_Titulos", TF_EntryGrid2)

    db::Query* Q_Conversao = nullptr;
    db::UpdateSql* UPD_Conversao = nullptr;
    db::DataSource* DS_Conversao = nullptr;
    db::Query* Q_Empresa = nullptr;
    db::DataSource* DS_Empresa = nullptr;
    ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;
    ui::DateEdit* cxDateEdit1 = nullptr;
    ui::DateEdit* cxDateEdit2 = nullptr;
    ui::SpeedButton* b_Localiza = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;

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
