#include "framework/DetailGrid5.h"

#include <optional>

#include "framework/DetailGrid5.form.h"
#include "framework/EditorRegistro.form.h"
#include "framework/ORVEX.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Translation.h"

namespace {

constexpr const char* kDireitos =
    "SELECT NVL(orvex.pkg_orvex.get_NO_INSERT,0) NO_INSERT, NVL(orvex.pkg_orvex.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(orvex.pkg_orvex.get_NO_DELETE,0) NO_DELETE from DUAL";

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

}  // namespace

TEditorRegistro::TEditorRegistro(ui::Component* owner, const std::string& prefixoLang) : ui::Form(owner) {
    forms::LoadEditorRegistro(*this, nullptr);

    // The translations are a table of texts, not a control the description could declare.
    siLang = ui::Create<ui::Lang>(this);
    siLang->SetName("siLang_" + prefixoLang);
    siLang->AddString("IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"});
    siLang->AddString("IDS_1", {"Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?",
                                "Do you save record?"});
    for (const char* c : {"B_Novo", "Novo1"}) siLang->AddCaption(c, {"&Novo", "&Nuevo", "&New"});
    for (const char* c : {"B_Sair", "Sair1"}) siLang->AddCaption(c, {"&Sair", "&Salir", "E&xit"});
    siLang->AddCaption("Adiciona1", {"&Adiciona", "&Añade", "&Adds"});
    siLang->AddCaption("Exclui1", {"&Exclui", "&Borra", "&Delete"});
    if (ui::Application* app = GetApplication())
        if (app->GetLangDispatcher()) siLang->SetLangDispatcher(app->GetLangDispatcher());

    OnCommit = [](bool) {};
    OnCancel = [] {};
}

void TEditorRegistro::Altera() { MainTable->Edit(); }

void TEditorRegistro::Cancela() { MainTable->CancelUpdates(); }

void TEditorRegistro::ExecutaOnExit() {
    ui::WinControl* c = ActiveControl();
    ui::NotifyEvent saida;
    const bool edit = c && c->InheritsFrom("TDBEdit");
    if (edit) {
        saida = c->OnExit;
        c->OnExit = nullptr;
    }
    struct Devolve {
        TEditorRegistro& form;
        ui::WinControl* c;
        bool edit;
        ui::NotifyEvent& saida;
        ~Devolve() {
            if (edit) c->OnExit = saida;
            if (c && c->CanFocus()) form.SetActiveControl(c);
        }
    } devolve{*this, c, edit, saida};
    SetActiveControl(nullptr);
    if (saida) saida(c);
}

void TEditorRegistro::LeDireitos() {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add(kDireitos);
    q.Open();
    NO_Insert = q.FieldByName("NO_INSERT").AsFloat() == 1;
    NO_Update = q.FieldByName("NO_UPDATE").AsFloat() == 1;
    NO_Delete = q.FieldByName("NO_DELETE").AsFloat() == 1;
    DireitosLidos = true;
}

bool TEditorRegistro::PermiteEscrita(Escrita tipo, bool noInsert, bool noUpdate, bool noDelete) {
    switch (tipo) {
        case Escrita::Inclusao:
            return !noInsert;
        case Escrita::Alteracao:
            return !noUpdate;
        case Escrita::Exclusao:
            return !noDelete;
    }
    return false;
}

void TEditorRegistro::BotaoDeEscrita(ui::Control* botao, Escrita tipo) { BotoesEscrita.emplace_back(botao, tipo); }

void TEditorRegistro::AplicaDireitos() {
    if (BotoesEscrita.empty()) return;
    if (!DireitosLidos) LeDireitos();
    for (const auto& [botao, tipo] : BotoesEscrita)
        if (!PermiteEscrita(tipo, NO_Insert, NO_Update, NO_Delete)) botao->SetEnabled(false);
}

void TEditorRegistro::DesfazSomenteLeitura() {
    for (int i = 0; i < SavedObjectsCount; ++i) {
        TSavedObject& s = SavedObjects[static_cast<size_t>(i)];
        if (i == 0) {
            OnShow = s.OnShow;
        } else if (s.SavedClass == "TSpeedButton") {
            static_cast<ui::Control*>(s.SavedObject)->SetEnabled(s.Enabled);
        } else if (s.SavedClass == "TMenuItem") {
            static_cast<ui::MenuItem*>(s.SavedObject)->SetEnabled(s.Enabled);
        } else if (s.SavedClass == "TDBGrid") {
            static_cast<ui::DBGrid*>(s.SavedObject)->SetReadOnly(s.ReadOnly);
        }
    }
}

void TEditorRegistro::EntraSomenteLeitura() {
    if (!SaveObjectsNow) return;
    SavedObjects[0] = TSavedObject{};
    SavedObjects[0].SavedObject = this;
    SavedObjects[0].SavedClass = ClassName();
    SavedObjects[0].OnShow = OnShow;
    OnShow = nullptr;
    SavedObjectsCount = 1;
    for (ui::Component* c : OwnedComponents()) {
        // Beyond the table's size the remaining controls stay as they are.
        if (SavedObjectsCount >= static_cast<int>(SavedObjects.size())) break;
        const std::string classe = c->ClassName();
        TSavedObject s;
        s.SavedObject = c;
        s.SavedClass = classe;
        if (classe == "TSpeedButton" && c != B_Sair) {
            auto* b = static_cast<ui::Control*>(c);
            s.Enabled = b->Enabled();
            b->SetEnabled(false);
        } else if (classe == "TMenuItem" && c != Sair1) {
            auto* m = static_cast<ui::MenuItem*>(c);
            s.Enabled = m->Enabled();
            m->SetEnabled(false);
        } else if (classe == "TDBGrid") {
            auto* g = static_cast<ui::DBGrid*>(c);
            s.ReadOnly = g->ReadOnly();
            g->SetReadOnly(true);
        } else {
            continue;
        }
        SavedObjects[static_cast<size_t>(SavedObjectsCount++)] = s;
    }
    SaveObjectsNow = false;
}

void TEditorRegistro::GravaTransacao() {
    db::Database& base = MainTable->GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    try {
        if (EmEdicao(*MainTable)) MainTable->Post();
        MainTable->ApplyUpdates();
        if (OnCommit) OnCommit(false);
        if (base.InTransaction()) base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        // a post handler may have written and cleared the cache inside the rolled-back work
        MainTable->RestoreCommittedUpdates();
        Altera();
        throw;
    }
    MainTable->CommitUpdates();
}

void TEditorRegistro::ExcluiTransacao() {
    db::Database& base = MainTable->GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    try {
        MainTable->Delete();
        MainTable->ApplyUpdates();
        if (OnCommit) OnCommit(true);
        if (base.InTransaction()) base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        Cancela();
        throw;
    }
    MainTable->CommitUpdates();
}

void TEditorRegistro::ApagaPendentesAposModal() {
    if (MainTable && EmEdicao(*MainTable)) MainTable->Cancel();
}

bool TEditorRegistro::TemAlteracoes() {
    return (MainTable->CachedUpdates() && MainTable->UpdatesPending()) || DadosAlterados(MainTable);
}

// ---- TF_DetailGrid5

const ui::HandlerTable& TF_DetailGrid5::Handlers() {
    return forms::DetailGrid5Handlers<TF_DetailGrid5>(nullptr);
}

TF_DetailGrid5::TF_DetailGrid5(ui::Component* owner) : TEditorRegistro(owner, "F_DetailGrid5") {
    forms::LoadDetailGrid5(*this, &Handlers());
}

void TF_DetailGrid5::NovoRegistro(db::Query*& MTable) { AbreNovoRegistro(*this, MTable); }

void TF_DetailGrid5::AlteraRegistro(db::Query*& MTable) { AbreAlteraRegistro(*this, MTable); }

void TF_DetailGrid5::ExcluiRegistro(db::Query*& MTable, bool Pergunta, int& Retorno) {
    if (Pergunta)
        Retorno = ui::MessageDlg(siLang->GetTextOrDefault("IDS_0"), ui::MsgDlgType::mtConfirmation,
                                 ui::mbYes | ui::mbNo, GetApplication());
    if (Retorno != ui::mrYes) return;
    MainTable = MTable;
    ExcluiTransacao();
}

void TF_DetailGrid5::ConsultaRegistro(db::Query*& MTable) {
    MainTable = MTable;
    const bool grava = B_Grava->Enabled(), novo = B_Novo->Enabled();
    const bool grava1 = Grava1->Enabled(), novo1 = Novo1->Enabled();
    B_Grava->SetEnabled(false);
    B_Novo->SetEnabled(false);
    Grava1->SetEnabled(false);
    Novo1->SetEnabled(false);
    struct Devolve {
        TF_DetailGrid5& f;
        bool grava, novo, grava1, novo1;
        ~Devolve() {
            f.B_Grava->SetEnabled(grava);
            f.B_Novo->SetEnabled(novo);
            f.Grava1->SetEnabled(grava1);
            f.Novo1->SetEnabled(novo1);
        }
    } devolve{*this, grava, novo, grava1, novo1};
    ShowModal();
}

void TF_DetailGrid5::Novo() { MainTable->Insert(); }

void TF_DetailGrid5::Grava() { GravaTransacao(); }

void TF_DetailGrid5::CliqueTitulo(ui::Column* Column) {
    if (!Column) return;
    db::Query* q = QueryDaColuna(*Column);
    if (!q) return;
    std::optional<ui::ScopedCursor> cursor;
    if (ui::Application* app = GetApplication()) cursor.emplace(app->GetScreen(), ui::crSQLWait);
    OrdenaPorMarcadores(*q, Column->FieldName(), MarcadorWhere::SemOrderBy);
}

void TF_DetailGrid5::B_NovoClick(ui::Component* Sender) {
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow) OnShow(Sender);
}

void TF_DetailGrid5::B_GravaClick(ui::Component*) {
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::B_SairClick(ui::Component*) { Close(); }

void TF_DetailGrid5::FormShow(ui::Component*) {
    if (FirstTabField && FirstTabField->CanFocus()) FirstTabField->SetFocus();
}

void TF_DetailGrid5::Sair1Click(ui::Component*) { B_Sair->Click(); }
void TF_DetailGrid5::Grava1Click(ui::Component*) { B_Grava->Click(); }
void TF_DetailGrid5::Novo1Click(ui::Component*) { B_Novo->Click(); }

void TF_DetailGrid5::FormKeyPress(ui::Component*, ui::Char& Key) {
    RegraEnter(*this, Key, EnterNaGrade::ProximaColuna, EnterNoMemo::QuebraLinha);
}

void TF_DetailGrid5::FormCreate(ui::Component*) {
    OnCommit = [](bool) {};
    OnCancel = [] {};
    FirstTabField = ActiveControl();
}

void TEditorRegistro::PerguntaGravarAoFechar(const std::string& pergunta, const std::function<void()>& grava,
                                              ui::CloseAction& Action) {
    switch (ui::MessageDlg(pergunta, ui::MsgDlgType::mtConfirmation,
                           ui::mbYes | ui::mbNo | ui::mbCancel, GetApplication())) {
        case ui::mrYes:
            try {
                grava();
            } catch (...) {
                Action = ui::CloseAction::caNone;
                throw;
            }
            break;
        case ui::mrNo:
            Cancela();
            break;
        default:
            Action = ui::CloseAction::caNone;
            break;
    }
}

void TF_DetailGrid5::FormClose(ui::Component*, ui::CloseAction& Action) {
    if (!MainTable || NO_Update) return;
    if (EmEdicao(*MainTable)) ExecutaOnExit();
    if (!TemAlteracoes()) return;
    PerguntaGravarAoFechar(siLang->GetTextOrDefault("IDS_1"), [this] { Grava(); }, Action);
}

void TF_DetailGrid5::FormActivate(ui::Component*) { EntraSomenteLeitura(); }
