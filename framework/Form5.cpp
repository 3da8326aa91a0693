#include "framework/Form5.h"

#include <optional>

#include "framework/Consult_Form5.form.h"
#include "framework/Global_Form5.form.h"
#include "framework/Single_Form5.form.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"

TF_Global_Form5::TF_Global_Form5(ui::Component* owner) : ui::Form(owner) {
    forms::LoadGlobal_Form5(*this, nullptr);
}

const ui::HandlerTable& TF_Single_Form5::Handlers() {
    return forms::Single_Form5Handlers<TF_Single_Form5>(nullptr);
}

TF_Single_Form5::TF_Single_Form5(ui::Component* owner) : TF_Global_Form5(owner) {
    forms::LoadSingle_Form5(*this, &Handlers());
}

void TF_Single_Form5::B_SairClick(ui::Component*) { Close(); }
void TF_Single_Form5::Sair1Click(ui::Component*) { B_Sair->Click(); }

void TF_Single_Form5::FormCreate(ui::Component*) {
    // Repaint before the descendant's creation work goes on.
    if (ui::Application* app = GetApplication()) app->ProcessMessages();
}

void TF_Single_Form5::FormShow(ui::Component*) {}
void TF_Single_Form5::FormDestroy(ui::Component*) {}

void TF_Single_Form5::FormKeyPress(ui::Component*, ui::Char& Key) {
    RegraEnter(*this, Key, EnterNaGrade::ProximaColuna, EnterNoMemo::QuebraLinha);
}

const ui::HandlerTable& TF_Consult_Form5::Handlers() {
    return forms::Consult_Form5Handlers<TF_Consult_Form5>(&TF_Single_Form5::Handlers());
}

TF_Consult_Form5::TF_Consult_Form5(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadConsult_Form5(*this, &Handlers());
}

void TF_Consult_Form5::B_LocalizaClick(ui::Component*) { SetActiveControl(nullptr); }

void TF_Consult_Form5::CliqueTitulo(ui::Column* Column) {
    if (!Column) return;
    db::Query* q = QueryDaColuna(*Column);
    if (!q) return;
    ui::Application* app = GetApplication();
    std::optional<ui::ScopedCursor> cursor;
    if (app) cursor.emplace(app->GetScreen(), ui::crSQLWait);
    OrdenaPorMarcadores(*q, Column->FieldName(), MarcadorWhere::SemOrderBy);
}
