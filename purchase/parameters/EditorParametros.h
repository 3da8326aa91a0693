#pragma once
// What the tabs of the parameters editor reach of the editor: its row, the shared lookup
// rules and the list behind it. The tabs see only this, so that they and the editor need
// not include each other.
#include <string>

#include "platform/ui/Types.h"

namespace db {
class DataSet;
class DataSource;
class Query;
}  // namespace db
namespace ui {
class Component;
class DBEdit;
class SpeedButton;
}  // namespace ui

// How a lookup field's dialog opens (the shared lookup rule): the plain list, or the word
// search preset to "Iniciado" on the first column or to "Contendo" on the second.
// InicioTexto: "Iniciado" on the second column.
enum class EstiloPesquisa { Lista, InicioCodigo, ContendoTexto, InicioTexto };

enum TPermissaoUsuario { puIncluir, puExcluir };

class EditorParametros {
public:
    // The window that owns the tab's components.
    virtual ui::Component* Dono() = 0;
    // The list's row the editor edits (MainTable), nullptr before it is bound; its data
    // source, to which every data-bound control of the tabs binds.
    virtual db::Query* Tabela() = 0;
    virtual db::DataSource* Fonte() = 0;
    // 1 when the ERP keeps a unified chart of accounts.
    virtual int PlanoContas() const = 0;
    virtual bool ModoAlteracao() const = 0;

    // Lookup search button: focuses edit first when focaEdit, opens the lookup dialog over
    // sql with the result column, and on a chosen value stores it into coluna of the row and
    // runs edit's exit handler; ordem: the dialog's ordering column. Returns whether a value
    // was chosen.
    virtual bool PesquisaCampo(ui::DBEdit* edit, const std::string& coluna, const std::string& sql, int resultado,
                               EstiloPesquisa estilo, bool focaEdit = true, const std::string& ordem = "") = 0;
    // Lookup exit: exibe := RetornaCampo(tabela, descricao, chave, the row's coluna) as text;
    // empty when no row answers (also for an empty code).
    virtual void DescricaoCampo(const std::string& coluna, const std::string& tabela, const std::string& descricao,
                                const std::string& chave, const std::string& exibe,
                                const std::string& condicao = "") = 0;
    // Child-grid rule: before a child row is added, a row in insert or edit state is saved
    // through Grava and put back into edit state, so that the company row exists.
    virtual void GravaParametrosAntesFilho() = 0;

    // The list's steps the tabs start: the reserved-lots check box, and the users allowed an
    // extra freight value.
    virtual void HabilitaDesabilitaCheckLote() = 0;
    virtual void AtualizaPermissaoUsuarioValorAdicionalFrete(const std::string& Username,
                                                             TPermissaoUsuario Permissao) = 0;

    // Lookup key-down: F3 clicks the button; soHabilitado: only while it is enabled and visible.
    static void TeclaPesquisa(ui::Word& Key, ui::SpeedButton* botao, bool soHabilitado = false);
    // Child-grid rule: after each post and delete the child's cached updates go to the
    // database at once.
    static void AplicaFilho(db::DataSet& filho);

protected:
    ~EditorParametros() = default;
};
