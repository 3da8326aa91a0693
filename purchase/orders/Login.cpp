#include "purchase/orders/Login.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/orders/Login.form.h"

TCF_Login::TCF_Login(ui::Component* owner) : ui::Form(owner) {
    ui::LoadForm(*this, forms::Login, nullptr);
    ui::Member(*this, Image1, "Image1");
    ui::Member(*this, Label1, "Label1");
    ui::Member(*this, Label2, "Label2");
    ui::Member(*this, Edit1, "Edit1");
    ui::Member(*this, Label3, "Label3");
    ui::Member(*this, Edit2, "Edit2");
    ui::Member(*this, ToolBar1, "ToolBar1");
    ui::Member(*this, B_Ok, "B_Ok");
    ui::Member(*this, B_Cancel, "B_Cancel");
    Edit2->SetPasswordChar('*');
    Database_Login = std::make_unique<db::Database>();
    Database_Login->SetName("Database_Login");
    Database_Login->SetLoginPrompt(false);
}

TCF_Login::~TCF_Login() {
    if (Database_Login) Database_Login->Close();
}
