#pragma once
// "Altera Escala de Abate": the slaughter lots of one day and production line in sequence
// order, opened from the order's lot tab. A lot of the order is added at the day's next
// sequence, a lot without pens is deleted, and the selected lot moves one place earlier or
// later; every change is written at once. A day already exported to INAC is read-only.
#include "framework/EntryGrid5.h"

namespace ui {
class DBLookupComboBox;
class DateEdit;
class DBGrid;
class DBText;
class Label;
class Panel;
class SpeedButton;
class HandlerTable;
class Column;
}  // namespace ui

class TCF_AlteraEscalaAbate : public TF_EntryGrid5 {
public:
    explicit TCF_AlteraEscalaAbate(ui::Component* owner);
    ORVEX_CLASS("TCF_AlteraEscalaAbate", TF_EntryGrid5)

    ui::Panel *Panel2 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr;
    ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;
    ui::DateEdit* AdrockDateTimeEdit1 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    ui::SpeedButton *SpeedButton1 = nullptr, *SpeedButton3 = nullptr;
    ui::DBText *DBText1 = nullptr, *DBText2 = nullptr, *DBText3 = nullptr, *DBText4 = nullptr;
    db::Query *Q_Empresa = nullptr, *Q_Total = nullptr, *Q_Parametros = nullptr, *Q_CarcacaPesagem = nullptr,
              *Q_Usuario = nullptr, *Q_INAC = nullptr;
    db::DataSource *DS_Empresa = nullptr, *DS_Total = nullptr;
};

class TF_OrdemCompraAlteraEscalaAbate : public TCF_AlteraEscalaAbate {
public:
    explicit TF_OrdemCompraAlteraEscalaAbate(ui::Component* owner);
    ~TF_OrdemCompraAlteraEscalaAbate() override;
    ORVEX_CLASS("TF_OrdemCompraAlteraEscalaAbate", TCF_AlteraEscalaAbate)
    static const ui::HandlerTable& Handlers();

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    // Reads the day again for the window's date and line, and locks an exported day.
    void B_LocalizaClick(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void B_ExcluiClick(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void DBGrid1TitleClick(ui::Component* Sender, ui::Column* Column);
    void MainTableAfterOpen(db::DataSet& DataSet);
    // The arrows: off without lots; with the company closing its schedule, on only while
    // nothing of the day was slaughtered.
    void AtivaBotoes();

private:
    // The arrow rule without its no-lot condition.
    bool SetasPelasCarcacas();
    double Empresa() const;
    double Linha() const;
    void Move(bool adianta);
    // The window's date from the detail's current lot, or the order's slaughter date.
    void DataDoLote();
};

extern TF_OrdemCompraAlteraEscalaAbate* F_OrdemCompraAlteraEscalaAbate;
