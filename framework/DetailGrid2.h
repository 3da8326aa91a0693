#pragma once
// The second record editor base: Novo and Grava can be overridden.
#include "framework/DetailGrid2.members.h"
#include "framework/DetailGrid5.h"

class TF_DetailGrid2 : public TEditorRegistro, public forms::DetailGrid2Members {
public:
    explicit TF_DetailGrid2(ui::Component* owner);
    ORVEX_CLASS("TF_DetailGrid2", TEditorRegistro)
    static const ui::HandlerTable& Handlers();

    ui::Lang*& siLang_F_DetailGrid2 = siLang;

    void NovoRegistro(db::Query*& MTable);
    void AlteraRegistro(db::Query*& MTable);
    // Always asks, in Portuguese.
    void ExcluiRegistro(db::Query*& MTable);
    void ConsultaRegistro(db::Query*& MTable);
    virtual void Novo();
    virtual void Grava();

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

private:
    // Looking a record up offers no saving.
    void PermiteGravar(bool permite);
    ui::WinControl* CurrentComponent = nullptr;
};
