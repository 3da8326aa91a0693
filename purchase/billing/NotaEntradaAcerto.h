#pragma once
// A fiscal settlement seen from its incoming invoice: its order, its values typed by hand,
// the producer invoices it refers to, its ICMS statement and the slaughter lots linked to it.
#include <string>

#include "framework/DetailGrid5.h"

namespace db {
class DataSource;
class Query;
}  // namespace db
namespace ui {
class DBEdit;
class HandlerTable;
class Label;
class MenuItem;
class PageControl;
class SpeedButton;
class TabSheet;
}  // namespace ui

class TF_NotaEntradaAcerto : public TF_DetailGrid5 {
public:
    explicit TF_NotaEntradaAcerto(ui::Component* owner);
    ~TF_NotaEntradaAcerto() override;
    ORVEX_CLASS("TF_NotaEntradaAcerto", TF_DetailGrid5)
    static const ui::HandlerTable& Handlers();

    ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit29 = nullptr, *DBEdit37 = nullptr, *DBEdit39 = nullptr,
               *DBEdit40 = nullptr;
    ui::Label *Label1 = nullptr, *Label40 = nullptr, *Label44 = nullptr;
    ui::SpeedButton *SpeedButton1 = nullptr, *SpeedButton27 = nullptr, *SpeedButton28 = nullptr,
                    *SpeedButton29 = nullptr, *SpeedButton30 = nullptr, *SpeedButton31 = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet1 = nullptr;
    ui::MenuItem* VisualizadadosReais1 = nullptr;
    db::DataSource* DS_Acerto = nullptr;
    db::Query* Q_AcertoLote = nullptr;

    void FormShow(ui::Component* Sender);
    void SpeedButton27Click(ui::Component* Sender);
    void DBEdit29KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton29Click(ui::Component* Sender);
    void DBEdit39KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void SpeedButton1Click(ui::Component* Sender);
    void SpeedButton31Click(ui::Component* Sender);
    void SpeedButton30Click(ui::Component* Sender);
    void VisualizadadosReais1Click(ui::Component* Sender);

    // The incoming-invoice window opens this one for its settlements.
    static void Registra();

private:
    void AbreLotes();
    // A pending change of the row is stored before the lots change.
    void GravaPendente();
};

// The producer-invoice list with one more number: ", " between numbers.
std::string AcrescentaNotaProdutor(const std::string& lista, const std::string& numero);

extern TF_NotaEntradaAcerto* F_NotaEntradaAcerto;
