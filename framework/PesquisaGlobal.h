#pragma once
// The module's lookup dialogs: a caller hands one an SQL text and gets back one column of
// the row the person picks, or Null when the person cancels. One instance of each lives
// from module start-up to LibExit and is reused by every lookup.
#include <memory>
#include <string>
#include <vector>

#include "framework/PesquisaGlobal.members.h"
#include "framework/PesquisaGlobal2.members.h"
#include "framework/PesquisaGlobal5.members.h"
#include "framework/PesquisaPorColuna.members.h"
#include "platform/core/Variant.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace core {
class StringList;
}
namespace db {
class DataSet;
class DataSource;
class Query;
}  // namespace db
namespace ui {
class DBGrid;
class Column;
class HandlerTable;
}  // namespace ui

enum pgStyle { pgSingle, pgWordSearch };

// The comparison part of a lookup's search condition for an operator of the lists; the
// trimmed value, shaped by the operator, goes to parametro and is bound as :PESQUISA.
std::string PredicadoPesquisa(const std::string& operador, const std::string& valor, std::string& parametro);

// How a lookup compares the typed text: both sides upper-cased, lower-cased, or as typed.
enum class CaixaPesquisa { Maiuscula, Minuscula, Identica };
CaixaPesquisa CaixaDe(const ui::RadioButton& maiuscula, const ui::RadioButton& minuscula);

// The caller's statement inside the lookup's own (opened by abre, closed by fecha), the WHERE
// and ORDER BY markers after it.
void EnvolveConsultaPesquisa(core::StringList& sql, const std::string& consulta, const std::string& abre,
                             const std::string& fecha);
// Puts the search condition between the WHERE and ORDER BY markers of sql, dropping the one
// there: the column, cased as caixa says, compared by the operator with the typed value, whose
// shaped text goes to parametro for :PESQUISA. False, sql untouched, without a WHERE marker.
bool EscreveCondicaoPesquisa(core::StringList& sql, const std::string& coluna, const std::string& operador,
                             const std::string& valor, CaixaPesquisa caixa, std::string& parametro);
// Whether the query holds exactly one row; a query with rows is left on its first.
bool UmaLinhaSo(db::Query& q);

// Toggles the order of the query behind Grid by the clicked column; a failed reorder says
// "Erro no filtro!", puts the previous statement back and aborts silently.
void AlternaOrdemGrid(ui::DBGrid& Grid, ui::Column* Column);

// The oldest dialog: the caller writes the SQL of Query itself (with a text parameter
// WordSearch for the search box) and reads every column of the chosen row with GetResults.
class TF_PesquisaGlobal : public ui::Form, public forms::PesquisaGlobalMembers {
public:
    explicit TF_PesquisaGlobal(ui::Component* owner);
    ORVEX_CLASS("TF_PesquisaGlobal", ui::Form)
    static const ui::HandlerTable& Handlers();

    core::Variant Open();
    core::Variant GetResults(int index) const;
    // Multiple choice: the person marks rows (Ctrl+click); OK returns the ResultField value of
    // every marked row, or of the current row when none is marked. Empty when cancelled. The
    // dialog goes back to single choice afterwards.
    std::vector<core::Variant> OpenMultiplo();

    int ResultField = 1;
    bool WordSearch = false;

    void FormShow(ui::Component* Sender);
    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);
    void B_PesquisaClick(ui::Component* Sender);
    void Localizar1Click(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void DBGrid1TitleClick(ui::Component* Sender, ui::Column* Column);

private:
    void PreencheWordSearch();
    void EscolhaMultipla(bool ligada);
    std::vector<core::Variant> LinhasEscolhidas();
    std::vector<core::Variant> Results;
};

// Shared by the two dialogs that search a chosen column with a chosen operator.
class TF_PesquisaPorColuna : public ui::Form, public forms::PesquisaPorColunaMembers {
public:
    explicit TF_PesquisaPorColuna(ui::Component* owner);
    ORVEX_CLASS("TF_PesquisaPorColuna", ui::Form)
    static const ui::HandlerTable& Handlers();

    // The comparison part of a search condition; the trimmed value is bound as the
    // parameter PESQUISA, never spliced into the text.
    std::string Predicado(const std::string& operador, const std::string& valor);
    const std::string& ValorPredicado() const { return valorPredicado_; }
    // Values bound by name to the ":NAME" markers of the lookup's statement at every opening
    // (a document model's lookup that reads other parameters).
    std::vector<std::pair<std::string, core::Variant>> ValoresVinculados;

    int ResultField = 1;
    bool WordSearch = false;

    // The case choice: each derived window's form declares it, and its constructor takes it.
    ui::RadioButton* RadioMaiuscula = nullptr;
    ui::RadioButton* RadioMinuscula = nullptr;
    ui::RadioButton* RadioIdentico = nullptr;
    template <class Membros>
    void TomaCaixa(const Membros& m) {
        RadioMaiuscula = m.RadioMaiuscula;
        RadioMinuscula = m.RadioMinuscula;
        RadioIdentico = m.RadioIdentico;
    }

    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);
    void Pesquisar1Click(ui::Component* Sender);
    void Localizar1Click(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void DBGrid1TitleClick(ui::Component* Sender, ui::Column* Column);

protected:
    core::Variant Executa(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                          pgStyle Style, const std::string& OrderField, bool comOrdem);
    // Rebuilds the search condition between the markers and opens the query.
    void Pesquisa();
    virtual void AjustaColunas() {}
    virtual void MostraBusca(bool visivel) = 0;
    virtual void AposPesquisa() {}

private:
    void VinculaValores();
    std::string valorPredicado_;
};

class TF_PesquisaGlobal2 : public TF_PesquisaPorColuna, public forms::PesquisaGlobal2Members {
public:
    explicit TF_PesquisaGlobal2(ui::Component* owner);
    ORVEX_CLASS("TF_PesquisaGlobal2", TF_PesquisaPorColuna)
    static const ui::HandlerTable& Handlers();

    core::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                       pgStyle Style);

    void FormShow(ui::Component* Sender);
    void B_PesquisaClick(ui::Component* Sender);

protected:
    void MostraBusca(bool visivel) override;
};

class TF_PesquisaGlobal5 : public TF_PesquisaPorColuna, public forms::PesquisaGlobal5Members {
public:
    explicit TF_PesquisaGlobal5(ui::Component* owner);
    ORVEX_CLASS("TF_PesquisaGlobal5", TF_PesquisaPorColuna)
    static const ui::HandlerTable& Handlers();

    core::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                       pgStyle Style, const std::string& OrderField);

    void FormShow(ui::Component* Sender);
    void B_LocalizaClick(ui::Component* Sender);
    void Word_SearchChange(ui::Component* Sender);
    void QueryAfterOpen(db::DataSet& DataSet);

protected:
    void AjustaColunas() override;
    void MostraBusca(bool visivel) override;
    void AposPesquisa() override;
};

