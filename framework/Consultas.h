#pragma once
// Single questions and statements on the module's database, with bound values, the lookup of
// one value, and the refusal that shows its message and ends the action silently.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ui/Types.h"

namespace db {
class DataSet;
class Query;
}  // namespace db
namespace ui {
class Component;
}  // namespace ui

namespace notas {

// A walk over a list's rows with its grid frozen: back on the row it started from, and the grid
// live again, however the walk ends.
class CongelaNaLinha {
public:
    explicit CongelaNaLinha(db::DataSet& lista);
    ~CongelaNaLinha();
    CongelaNaLinha(const CongelaNaLinha&) = delete;
    CongelaNaLinha& operator=(const CongelaNaLinha&) = delete;

private:
    db::DataSet& lista_;
    std::uint64_t marca_;
};

using Valores = std::vector<std::pair<std::string, core::Variant>>;
// Which of the framework's column-search lookups offers the rows.
enum class JanelaPesquisa { Global2, Global5 };

// The first column of the first row; Null without a row.
core::Variant Consulta(const std::string& sql, const Valores& params = {});
void Executa(const std::string& sql, const Valores& params = {});
// The statement opened with its bound values, for the several columns of its rows.
std::unique_ptr<db::Query> AbreConsulta(const std::string& sql, const Valores& params = {});
double Numero(const core::Variant& v);
// The value as a number, 0 for Null or a text that is no number (a field the clerk left half typed).
double NumeroOuZero(const core::Variant& v);
// Whether the row is being edited or inserted.
bool EmEdicao(const db::DataSet& d);
// The framework's lookup over sql for one choice, owned by dono and released after it; the
// value of the result column, Null when the person gives up. porPalavra: word search, else a
// single choice.
core::Variant Pesquisa(ui::Component* dono, const std::string& sql, int resultado, int campoInicial, int operador,
                       bool porPalavra, JanelaPesquisa janela = JanelaPesquisa::Global5);
// The same over the word-search or single-choice lookup (TF_PesquisaGlobal2) from its first
// field and operator.
core::Variant Pesquisa(ui::Component* dono, const std::string& sql, int resultado, bool porPalavra);
[[noreturn]] void Recusa(const std::string& texto, ui::MsgDlgType tipo = ui::MsgDlgType::mtError);

}  // namespace notas
