#pragma once
// "Adicionar Cheques": finds cheque movements of the chosen account, not yet printed or printed
// in a period, and puts the one picked into the cheque window's list.
#include "framework/Form.h"

namespace db {
class DataSource;
class Query;
}  // namespace db
namespace ui {
class DateEdit;
class DBGrid;
class HandlerTable;
class RadioGroup;
class SpeedButton;
}  // namespace ui

class TF_Impressao_Cheque_Adiciona_Tremora : public TF_Single_Form {
public:
    explicit TF_Impressao_Cheque_Adiciona_Tremora(ui::Component* owner);
    ORVEX_CLASS("TF_Impressao_Cheque_Adiciona_Tremora", TF_Single_Form)

    ui::RadioGroup* AdrockRadioGroup1 = nullptr;
    ui::DateEdit* AdrockDateTimeEdit1 = nullptr;
    ui::DateEdit* AdrockDateTimeEdit2 = nullptr;
    ui::SpeedButton* b_executa = nullptr;
    ui::SpeedButton* b_cancela = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    db::Query* Q_Nao_Impresso = nullptr;
    db::Query* Q_Impresso = nullptr;
    db::DataSource* DS_Busca = nullptr;

    void FormCreate(ui::Component* Sender);
    void AdrockRadioGroup1Click(ui::Component* Sender);
    void b_executaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void b_cancelaClick(ui::Component* Sender);

private:
    static const ui::HandlerTable& Handlers();
    void Reabre(db::Query* q);
};

extern TF_Impressao_Cheque_Adiciona_Tremora* F_Impressao_Cheque_Adiciona_Tremora;
