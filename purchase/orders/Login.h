#pragma once
// The look shared by the supervisor logins: user and password boxes, OK and Cancel, and a
// database component of its own for the supervisor's connection.
#include <memory>

#include "platform/ui/Form.h"
#include "purchase/orders/Login.members.h"

namespace db {
class Database;
}

class TCF_Login : public ui::Form, public forms::LoginMembers {
public:
    explicit TCF_Login(ui::Component* owner);
    ~TCF_Login() override;
    ORVEX_CLASS("TCF_Login", ui::Form)

    // On "Data_Base"'s driver under its own name; released with the dialog.
    std::unique_ptr<db::Database> Database_Login;
};
