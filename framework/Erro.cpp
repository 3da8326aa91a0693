#include "framework/Erro.h"

#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Interaction.h"

TF_Erro::TF_Erro(ui::Component* owner) : ui::Form(owner) {
    SetName("F_Erro");
    SetCaption("Mensagem");
    SetBorderStyle(ui::BorderStyle::bsNone);
    SetColor(ui::clWhite);
    SetBounds(0, 0, 479, 208);
    SetPosition(ui::Position::poScreenCenter);
}

void TF_Erro::Translate(ui::Component* /*Sender*/, const std::exception& E) {
    if (dynamic_cast<const core::Abort*>(&E)) return;
    sMensagemTecnica = E.what();
    ui::MessageRequest request;
    request.text = sMensagemTecnica;
    request.caption = Caption();
    request.icon = ui::MessageIcon::Error;
    request.buttons = {ui::mrOk};
    request.defaultButton = ui::mrOk;
    ui::Application* app = GetApplication();
    ui::Interaction* person = app ? &app->GetInteraction() : ui::Interaction::Current();
    if (person) person->MessageBox(request);
}
