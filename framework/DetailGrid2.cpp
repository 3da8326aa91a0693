#include "framework/DetailGrid2.h"

#include "framework/DetailGrid2.form.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"

const ui::HandlerTable& TF_DetailGrid2::Handlers() {
    return forms::DetailGrid2Handlers<TF_DetailGrid2>(nullptr);
}

TF_DetailGrid2::TF_DetailGrid2(ui::Component* owner) : TEditorRegistro(owner, "F_DetailGrid2") {
    forms::LoadDetailGrid2(*this, &Handlers());
}

void TF_DetailGrid2::NovoRegistro(db::Query*& MTable) { AbreNovoRegistro(*this, MTable); }

void TF_DetailGrid2::AlteraRegistro(db::Query*& MTable) { AbreAlteraRegistro(*this, MTable); }

void TF_DetailGrid2::ExcluiRegistro(db::Query*& MTable) {
    if (ui::MessageDlg("Deseja excluir registro?", ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo,
                       GetApplication()) != ui::mrYes)
        return;
    MainTable = MTable;
    ExcluiTransacao();
}

// Looking a record up offers no saving; afterwards saving is on, whatever it was before.
void TF_DetailGrid2::ConsultaRegistro(db::Query*& MTable) { ConsultaSemGravar(MTable, false); }

void TF_DetailGrid2::Novo() { MainTable->Insert(); }

void TF_DetailGrid2::Grava() {
    ExecutaOnExit();
    GravaTransacao();
}

void TF_DetailGrid2::B_NovoClick(ui::Component* Sender) {
    Grava();
    Novo();
    if (OnShow) OnShow(Sender);
}

void TF_DetailGrid2::B_GravaClick(ui::Component*) {
    Grava();
    Close();
}

void TF_DetailGrid2::FormShow(ui::Component*) {
    try {
        if (FirstTabField && FirstTabField->Enabled() && FirstTabField->CanFocus()) FirstTabField->SetFocus();
    } catch (...) {
        // The focus is a convenience; the window opens without it.
    }
}

void TF_DetailGrid2::FormCreate(ui::Component*) {
    OnCommit = [](bool) {};
    OnCancel = [] {};
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::FormClose(ui::Component*, ui::CloseAction& Action) {
    PerguntaGravarAoFechar("Dados alterados. Deseja gravar o registro?", false, [this] { Grava(); }, Action);
}
