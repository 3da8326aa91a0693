#include "framework/Detail_Grid.h"

#include <algorithm>
#include <vector>

#include "framework/Detail_Grid.form.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

const ui::HandlerTable& TF_Detail_Grid::Handlers() {
    return forms::Detail_GridHandlers<TF_Detail_Grid>(nullptr);
}

TF_Detail_Grid::TF_Detail_Grid(ui::Component* owner) : ui::Form(owner) {
    forms::LoadDetail_Grid(*this, &Handlers());
}

void TF_Detail_Grid::NovoRegistro(db::DataSet* CurrentTable) {
    operation = 'N';
    MainTable = CurrentTable;
    ShowModal();
}

void TF_Detail_Grid::AlteraRegistro(db::DataSet* CurrentTable) {
    operation = 'A';
    MainTable = CurrentTable;
    ShowModal();
}

void TF_Detail_Grid::ConsultaRegistro(db::DataSet* CurrentTable) {
    operation = 'C';
    MainTable = CurrentTable;
    ShowModal();
}

void TF_Detail_Grid::Foca() {
    if (FirstTabField && FirstTabField->CanFocus()) FocusControl(FirstTabField);
}

void TF_Detail_Grid::FormActivate(ui::Component*) {
    press_ok = false;
    if (!MainTable) {
        ui::MessageDlg("Procedimento inválido de ativação do formulário.", ui::MsgDlgType::mtError, ui::mbOK,
                       GetApplication());
        // The application cannot go on without its caller's data: the window closes.
        Close();
        return;
    }
    switch (operation) {
        case 'A':
            MainTable->Edit();
            Foca();
            break;
        case 'C': {
            // Every windowed control, in tab order, those outside the tab sequence too.
            std::vector<ui::WinControl*> controles;
            std::vector<ui::WinControl*> pendentes{this};
            while (!pendentes.empty()) {
                ui::WinControl* p = pendentes.back();
                pendentes.pop_back();
                for (int i = 0; i < p->ControlCount(); ++i)
                    if (auto* w = dynamic_cast<ui::WinControl*>(p->Controls(i))) {
                        controles.push_back(w);
                        pendentes.push_back(w);
                    }
            }
            std::stable_sort(controles.begin(), controles.end(),
                             [](ui::WinControl* a, ui::WinControl* b) { return a->TabOrder() < b->TabOrder(); });
            for (ui::WinControl* w : controles) {
                ObjectField = w;
                ObjectFieldClass = w->ClassName();
                w->SetEnabled(false);
            }
            // B_OK sits on the tool bar, which the walk disabled as well.
            for (ui::Control* p = B_OK; p; p = p->Parent()) p->SetEnabled(true);
            break;
        }
        case 'N':
            MainTable->Append();
            Foca();
            break;
        default:
            break;
    }
}

void TF_Detail_Grid::B_OKClick(ui::Component*) {
    press_ok = true;
    switch (operation) {
        case 'A':
            MainTable->Post();
            MainTable->Refresh();
            Close();
            break;
        case 'C':
            Close();
            break;
        case 'N':
            MainTable->Post();
            MainTable->Refresh();
            MainTable->Append();
            Foca();
            break;
        default:
            break;
    }
}

void TF_Detail_Grid::B_CancelaClick(ui::Component*) {
    if (MainTable) MainTable->Cancel();
    Close();
}

void TF_Detail_Grid::FormClose(ui::Component*, ui::CloseAction&) {
    if (!press_ok && MainTable) MainTable->Cancel();
}

void TF_Detail_Grid::FormKeyPress(ui::Component*, ui::Char& Key) {
    RegraEnter(*this, Key, EnterNaGrade::ProximaColuna, EnterNoMemo::QuebraLinha);
}
