#pragma once
// The look shared by the supervisor logins: user and password boxes, OK and Cancel, and a
// database component of its own for the supervisor's connection.
#include <memory>

#include "platform/ui/Form.h"

namespace db {
class Database;
}
namespace ui {
class Edit;
class Image;
class Label;
class ToolBar;
class SpeedButton;
}  // namespace ui

class TCF_Login : public ui::Form {
public:
    explicit TCF_Login(ui::Component* owner);
    ~TCF_Login() override;
    ORVEX_CLASS("TCF_Login", ui::Form)

    ui::Image* Image1 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Label* Label2 = nullptr;
    ui::Edit* Edit1 = nullptr;  // user
    ui::Label* Label3 = nullptr;
    ui::Edit* Edit2 = nullptr;  // password, masked
    ui::ToolBar* ToolBar1 = nullptr;
    ui::SpeedButton* B_Ok = nullptr;
    ui::SpeedButton* B_Cancel = nullptr;

    // On "Data_Base"'s driver under its own name; released with the dialog.
    std::unique_ptr<db::Database> Database_Login;
};
