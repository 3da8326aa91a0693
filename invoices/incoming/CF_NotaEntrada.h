#pragma once
// The look of the incoming-invoice list: the invoice grid, the company panel with the service
// and automatic kinds, and the cancel button of the tool bar.
#include "framework/EntryGrid5.h"

namespace ui {
class DBGrid;
class DBLookupComboBox;
class Label;
class RadioButton;
}  // namespace ui

class TCF_NotaEntrada : public TF_EntryGrid5 {
public:
    explicit TCF_NotaEntrada(ui::Component* owner);
    ORVEX_CLASS("TCF_NotaEntrada", TF_EntryGrid5)

    ui::DBGrid* DBGrid1 = nullptr;
    ui::Panel* Panel1 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;
    ui::RadioButton* RadioButton1 = nullptr;  // "Serviço"
    ui::RadioButton* RadioButton2 = nullptr;  // "Automática"
    ui::SpeedButton* SpeedButton2 = nullptr;  // "&Cancela Nota"
};
