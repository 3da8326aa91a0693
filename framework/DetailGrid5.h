#pragma once
// The record editor base: edits one row of a query that belongs to another window.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/DetailGrid5.members.h"
#include "framework/EditorRegistro.members.h"
#include "framework/JanelaBase.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormLoader.h"

namespace db {
class Query;
}
namespace ui {
class Lang;
}  // namespace ui

// The saved state of one control in the read-only mode.
struct TSavedObject {
    ui::Component* SavedObject = nullptr;
    std::string SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    ui::NotifyEvent OnShow;  // entry 0 only: the window's show handler
    ui::NotifyEvent OnEnter;
    ui::NotifyEvent OnExit;
    ui::KeyEvent OnKeyDown;
};
// Entry 0 keeps the window's show handler, entries 1 to 512 keep controls.
using TSavedObjects = std::array<TSavedObject, 513>;

using TCommitEvent = std::function<void(bool Excluindo)>;
using TCancelEvent = std::function<void()>;

// What both generations of record editors share: components, rights, read-only mode and
// the save and delete protocol.
class TEditorRegistro : public ui::Form, public forms::EditorRegistroMembers {
public:
    explicit TEditorRegistro(ui::Component* owner, const std::string& prefixoLang);
    ORVEX_CLASS("TEditorRegistro", ui::Form)

    ui::Lang* siLang = nullptr;

    db::Query* MainTable = nullptr;
    ui::ModalResult ButtonResult = ui::mrNone;
    ui::WinControl* FirstTabField = nullptr;
    TCommitEvent OnCommit;
    TCancelEvent OnCancel;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // What a button of the window writes, for the rights that allow it.
    enum class Escrita { Inclusao, Alteracao, Exclusao };
    // Whether rights that forbid what the flags say leave that kind of write allowed.
    static bool PermiteEscrita(Escrita tipo, bool noInsert, bool noUpdate, bool noDelete);
    // A button that writes: AplicaDireitos keeps it disabled when the rights forbid its kind.
    void BotaoDeEscrita(ui::Control* botao, Escrita tipo);
    // Disables the registered buttons the rights forbid; reads the rights first if the window
    // was not opened through the framework's own open of a record.
    void AplicaDireitos();

    void Altera();
    void Cancela();
    // The focused control hands its typed text to its field and runs its exit handler once.
    void ExecutaOnExit();

    int SavedObjectsCountAtual() const { return SavedObjectsCount; }

protected:
    // Reads NO_Insert, NO_Update and NO_Delete from the server.
    void LeDireitos();
    void DesfazSomenteLeitura();
    void EntraSomenteLeitura();
    // Steps 1 to 4 of the save: transaction, post, apply, OnCommit, commit; on failure the
    // row goes back into edit mode.
    void GravaTransacao();
    void ExcluiTransacao();
    void ApagaPendentesAposModal();
    bool TemAlteracoes();
    // The question on closing with changes: yes saves through grava (a failed save keeps the
    // window open and goes on), no cancels the changes, cancel keeps the window open.
    void PerguntaGravarAoFechar(const std::string& pergunta, const std::function<void()>& grava,
                                ui::CloseAction& Action);
    // Both generations open a record the same way around their own Novo/Altera.
    template <class Editor>
    static void AbreNovoRegistro(Editor& e, db::Query*& MTable) {
        e.MainTable = MTable;
        e.LeDireitos();
        e.DesfazSomenteLeitura();
        e.SavedObjectsCount = 0;
        e.SaveObjectsNow = false;
        e.Novo();
        e.ShowModal();
        e.ApagaPendentesAposModal();
    }

    template <class Editor>
    static void AbreAlteraRegistro(Editor& e, db::Query*& MTable) {
        e.MainTable = MTable;
        e.LeDireitos();
        if (!e.OnShow && e.SavedObjectsCount > 0) e.OnShow = e.SavedObjects[0].OnShow;
        e.SaveObjectsNow = e.NO_Update;
        e.Altera();
        e.ShowModal();
        e.ApagaPendentesAposModal();
    }

    std::string LogOrvex;
    bool DireitosLidos = false;
    std::vector<std::pair<ui::Control*, Escrita>> BotoesEscrita;
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
};

class TF_DetailGrid5 : public TEditorRegistro, public forms::DetailGrid5Members {
public:
    explicit TF_DetailGrid5(ui::Component* owner);
    ORVEX_CLASS("TF_DetailGrid5", TEditorRegistro)
    static const ui::HandlerTable& Handlers();

    ui::Lang*& siLang_F_DetailGrid5 = siLang;

    void NovoRegistro(db::Query*& MTable);
    void AlteraRegistro(db::Query*& MTable);
    void ExcluiRegistro(db::Query*& MTable, bool Pergunta, int& Retorno);
    void ConsultaRegistro(db::Query*& MTable);
    void Novo();
    void Grava();
    void CliqueTitulo(ui::Column* Column);

    void B_NovoClick(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void Sair1Click(ui::Component* Sender);
    void Grava1Click(ui::Component* Sender);
    void Novo1Click(ui::Component* Sender);
    void FormKeyPress(ui::Component* Sender, ui::Char& Key);
    void FormCreate(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void FormActivate(ui::Component* Sender);
};
