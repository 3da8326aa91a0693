#pragma once
// "Recebimento de Gado": the ERP's cattle receiving on the desktop. The clerk picks a closed
// order of the session's company, types the truck, checker, pen and the producer invoice that
// came with the cattle, and "&Recebe" writes it as `orvex-host recebe` does (RecebeGado); a
// refusal is shown as the command gives it, and the received order leaves the list.
#include "framework/Form5.h"

namespace db {
class DataSource;
class Query;
}  // namespace db
namespace ui {
class CurrencyEdit;
class DBGrid;
class Edit;
class GroupBox;
class HandlerTable;
class Label;
class SpeedButton;
}  // namespace ui

class TF_RecebimentoGado : public TF_Single_Form5 {
public:
    explicit TF_RecebimentoGado(ui::Component* owner);
    ORVEX_CLASS("TF_RecebimentoGado", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    ui::SpeedButton* B_Recebe = nullptr;
    db::Query* Q_Ordens = nullptr;  // parameter CODIGO_EMPRESA
    db::DataSource* DS_Ordens = nullptr;
    ui::GroupBox* GroupBox1 = nullptr;
    ui::Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
              *Label6 = nullptr;
    ui::Edit *edtPlaca = nullptr, *edtConferente = nullptr, *edtCurral = nullptr, *edtNota = nullptr;
    ui::CurrencyEdit *edtValor = nullptr, *edtIcms = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;

    void FormShow(ui::Component* Sender);
    void B_RecebeClick(ui::Component* Sender);

private:
    void AbreOrdens();
};

extern TF_RecebimentoGado* F_RecebimentoGado;
