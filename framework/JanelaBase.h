#pragma once
// Pieces shared by the framework's window bases: the Enter key, the title-click sorting of
// a grid's query and the tool-bar frame.
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/FormLoader.h"

namespace db {
class Query;
}
namespace ui {
class Column;
class Form;
class Panel;
class ToolBar;
class Bevel;
class SpeedButton;
class ToolButton;
}  // namespace ui

// What Enter does in a grid and in a memo; in any other control it always moves on.
enum class EnterNaGrade { ProximaColuna, ProximoControle };
enum class EnterNoMemo { QuebraLinha, ProximoControle };

// Applies the Enter rule of a base to a key pressed on form (its key-press handler).
// Other keys pass untouched. ignoraFalha: a failure while moving is ignored.
void RegraEnter(ui::Form& form, ui::Char& Key, EnterNaGrade grade, EnterNoMemo memo, bool ignoraFalha = false);

// When the title click adds the "/* Clausula WHERE */" marker: when the SQL has no ORDER
// BY marker (record editors, consultation windows), or when the text has no WHERE marker
// anywhere (browse windows).
enum class MarcadorWhere { SemOrderBy, SemWhere };

// The query behind a grid column; nullptr when the grid's dataset is not a query.
db::Query* QueryDaColuna(const ui::Column& column);
// The field name in double quotation marks, inner ones doubled.
std::string CampoEntreAspas(const std::string& campo);
// Rewrites q's SQL to order by campo ascending (or with the direction text appended) and
// reopens it; callers show the SQL-wait cursor around it.
void OrdenaPorMarcadores(db::Query& q, const std::string& campo, MarcadorWhere modo, const std::string& direcao = "");

// The white tool-bar frame at the top of the framework's windows.
struct BarraFerramentas {
    ui::Panel* Panel_ToolBar = nullptr;
    ui::Panel* Panel_TopToolBar = nullptr;
    ui::ToolBar* ToolBar1 = nullptr;
    ui::Bevel* Bevel_Panel = nullptr;
};
BarraFerramentas CriaBarraFerramentas(ui::Form& form, int larguraBotao, int alturaBotao);

ui::SpeedButton* CriaBotao(ui::Form& form, ui::ToolBar* barra, const std::string& nome, const std::string& caption,
                           const std::string& hint);
