#pragma once
#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/desktop/Desktop.h"

namespace desktoptest {

// An application shown through the desktop front end on Qt's offscreen platform.
struct DesktopFixture {
    DesktopFixture() : desktop(), scope(&desktop) {
        app.SetTitle("Orvex");
        app.SetInteraction(&desktop);
        form = ui::Create<ui::Form>(&app);
        form->SetName("F_Test");
        form->SetCaption("Teste");
        form->SetBounds(0, 0, 640, 480);
    }
    ~DesktopFixture() {
        if (form) form->Free();
        desktop.Sync();
    }

    template <class T>
    T* Add(const std::string& name, ui::WinControl* parent = nullptr, int left = 0, int top = 0, int width = 80,
           int height = 22) {
        auto* c = new T(form);
        c->SetName(name);
        c->SetParent(parent ? parent : form);
        c->SetBounds(left, top, width, height);
        return c;
    }
    template <class W>
    W* WidgetAs(const ui::Control& c) {
        return qobject_cast<W*>(desktop.WidgetOf(c));
    }
    void ShowForm() {
        form->Show();
        QApplication::processEvents();
        if (QWidget* top = desktop.WidgetOf(*form)) {
            top->activateWindow();
            QApplication::processEvents();
        }
    }

    ui::desktop::DesktopInteraction desktop;
    ui::InteractionScope scope;
    ui::Application app;
    ui::Form* form = nullptr;
};

}  // namespace desktoptest
