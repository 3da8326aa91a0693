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

void TF_DetailGrid2::ConsultaRegistro(db::Query*& MTable) {
    MainTable = MTable;
    PermiteGravar(false);
    try {
        ShowModal();
    } catch (...) {
        PermiteGravar(true);
        throw;
    }
    PermiteGravar(true);
}

void TF_DetailGrid2::PermiteGravar(bool permite) {
    B_Grava->SetEnabled(permite);
    B_Novo->SetEnabled(permite);
    Grava1->SetEnabled(permite);
    Novo1->SetEnabled(permite);
}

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

void TF_DetailGrid2::B_SairClick(ui::Component*) { Close(); }

void TF_DetailGrid2::FormShow(ui::Component*) {
    try {
        if (FirstTabField && FirstTabField->Enabled() && FirstTabField->CanFocus()) FirstTabField->SetFocus();
    } catch (...) {
        // The focus is a convenience; the window opens without it.
    }
}

void TF_DetailGrid2::Sair1Click(ui::Component*) { B_Sair->Click(); }
void TF_DetailGrid2::Grava1Click(ui::Component*) { B_Grava->Click(); }
void TF_DetailGrid2::Novo1Click(ui::Component*) { B_Novo->Click(); }

void TF_DetailGrid2::FormKeyPress(ui::Component*, ui::Char& Key) {
    RegraEnter(*this, Key, EnterNaGrade::ProximaColuna, EnterNoMemo::QuebraLinha);
}

void TF_DetailGrid2::FormCreate(ui::Component*) {
    OnCommit = [](bool) {};
    OnCancel = [] {};
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::FormClose(ui::Component*, ui::CloseAction& Action) {
    if (!MainTable || NO_Update) return;
    if (!TemAlteracoes()) return;
    PerguntaGravarAoFechar("Dados alterados. Deseja gravar o registro?", [this] { Grava(); }, Action);
}

void TF_DetailGrid2::FormActivate(ui::Component*) { EntraSomenteLeitura(); }
