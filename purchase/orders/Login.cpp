#include "purchase/orders/Login.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/orders/Login.form.h"

TCF_Login::TCF_Login(ui::Component* owner) : ui::Form(owner) {
    forms::LoadLogin(*this, nullptr);
    Edit2->SetPasswordChar('*');
    Database_Login = std::make_unique<db::Database>();
    Database_Login->SetName("Database_Login");
    Database_Login->SetLoginPrompt(false);
}

TCF_Login::~TCF_Login() {
    if (Database_Login) Database_Login->Close();
}
