#pragma once
// "Altera Escala de Abate": the slaughter lots of one day and production line in sequence
// order, opened from the order's lot tab. A lot of the order is added at the day's next
// sequence, a lot without pens is deleted, and the selected lot moves one place earlier or
// later; every change is written at once. A day already exported to INAC is read-only.
#include "framework/EntryGrid5.h"
#include "purchase/orders/CF_AlteraEscalaAbate.members.h"
#include "purchase/orders/OrdemCompraAlteraEscalaAbate.members.h"

namespace ui {
class HandlerTable;
class Column;
}  // namespace ui

class TCF_AlteraEscalaAbate : public TF_EntryGrid5, public forms::CF_AlteraEscalaAbateMembers {
public:
    explicit TCF_AlteraEscalaAbate(ui::Component* owner);
    ORVEX_CLASS("TCF_AlteraEscalaAbate", TF_EntryGrid5)
};

class TF_OrdemCompraAlteraEscalaAbate : public TCF_AlteraEscalaAbate, public forms::OrdemCompraAlteraEscalaAbateMembers {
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
