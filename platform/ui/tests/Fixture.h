#pragma once
#include <string>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/testing/ScriptedInteraction.h"

namespace uitest {

// An application with a scripted person and one window to put controls on.
struct WindowFixture {
    ui::Application app;
    ui::testing::ScriptedInteraction script;
    ui::Form* form;
    std::vector<std::string> log;

    WindowFixture() {
        app.SetTitle("Orvex");
        form = ui::Create<ui::Form>(&app);
        form->SetName("F_Test");
        form->SetCaption("Teste");
    }

    template <class T>
    T* Add(const std::string& name, ui::WinControl* parent = nullptr) {
        auto* c = new T(form);
        c->SetName(name);
        c->SetParent(parent ? parent : form);
        return c;
    }

    // Logs enter and exit of a windowed control as "enter X" / "exit X".
    void Track(ui::WinControl* c) {
        c->OnEnter = [this](ui::Component* s) { log.push_back("enter " + s->Name()); };
        c->OnExit = [this](ui::Component* s) { log.push_back("exit " + s->Name()); };
    }

    std::vector<std::string> TakeLog() {
        auto out = std::move(log);
        log.clear();
        return out;
    }
};

}  // namespace uitest
