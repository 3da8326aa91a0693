#pragma once
// bankdesk's small record editor: new, change or look at one row of the caller's dataset.
#include "framework/Detail_Grid.members.h"
#include "framework/JanelaBase.h"
#include "platform/ui/Form.h"

namespace db {
class DataSet;
}
namespace ui {
class HandlerTable;
}

class TF_Detail_Grid : public ui::Form, public forms::Detail_GridMembers {
public:
    explicit TF_Detail_Grid(ui::Component* owner);
    ORVEX_CLASS("TF_Detail_Grid", ui::Form)
    static const ui::HandlerTable& Handlers();

    // 'N' new, 'A' change, 'C' look.
    char operation = 'C';
    ui::WinControl* FirstTabField = nullptr;

    void NovoRegistro(db::DataSet* CurrentTable);
    void AlteraRegistro(db::DataSet* CurrentTable);
    void ConsultaRegistro(db::DataSet* CurrentTable);

    void FormActivate(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void FormKeyPress(ui::Component* Sender, ui::Char& Key);
    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);

private:
    void Foca();

    db::DataSet* MainTable = nullptr;
    ui::WinControl* ObjectField = nullptr;
    std::string ObjectFieldClass;
    bool press_ok = false;
};
