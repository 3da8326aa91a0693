#include "framework/PesquisaGlobal.h"

#include "platform/db/Params.h"

#include <cctype>
#include <optional>

#include "framework/JanelaBase.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "framework/PesquisaGlobal.form.h"
#include "framework/PesquisaGlobal2.form.h"
#include "framework/PesquisaGlobal5.form.h"
#include "framework/PesquisaPorColuna.form.h"

namespace pesquisa_global {

ui::Screen* TelaDe(ui::Component* c) {
    auto* ctl = dynamic_cast<ui::Control*>(c);
    ui::Application* app = ctl ? ctl->GetApplication() : nullptr;
    return app ? &app->GetScreen() : nullptr;
}

// The hourglass for a scope, on the screen of the window's application.
class Ampulheta {
public:
    explicit Ampulheta(ui::Component* janela) {
        if (ui::Screen* s = TelaDe(janela)) cursor_.emplace(*s, ui::crHourGlass);
    }

private:
    std::optional<ui::ScopedCursor> cursor_;
};

std::string Aspas(const std::string& nome) { return "\"" + nome + "\""; }

bool Palavra(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#'; }

// Position of the first top-level keyword (outside parentheses, quotes and comments, as a
// whole word); npos when absent. "order by" allows any blanks between its words.
size_t PalavraChave(const std::string& sql, const std::string& primeira, const std::string& segunda, size_t& fim) {
    int nivel = 0;
    const std::string lower = core::text::LowerCase(sql);
    for (size_t i = 0; i < lower.size(); ++i) {
        char c = lower[i];
        if (c == '\'' || c == '"') {
            size_t j = lower.find(c, i + 1);
            if (j == std::string::npos) return std::string::npos;
            i = j;
            continue;
        }
        if (c == '/' && i + 1 < lower.size() && lower[i + 1] == '*') {
            size_t j = lower.find("*/", i + 2);
            if (j == std::string::npos) return std::string::npos;
            i = j + 1;
            continue;
        }
        if (c == '(') { ++nivel; continue; }
        if (c == ')') { --nivel; continue; }
        if (nivel != 0) continue;
        if (lower.compare(i, primeira.size(), primeira) != 0) continue;
        if (i > 0 && Palavra(lower[i - 1])) continue;
        size_t j = i + primeira.size();
        if (!segunda.empty()) {
            size_t k = j;
            while (k < lower.size() && std::isspace(static_cast<unsigned char>(lower[k]))) ++k;
            if (k == j || lower.compare(k, segunda.size(), segunda) != 0) continue;
            j = k + segunda.size();
        }
        if (j < lower.size() && Palavra(lower[j])) continue;
        fim = j;
        return i;
    }
    return std::string::npos;
}

bool ContemSemCaixa(const std::string& texto, const std::string& trecho) {
    return core::text::UpperCase(texto).find(core::text::UpperCase(trecho)) != std::string::npos;
}

}  // namespace

// ---------------------------------------------------------------- AlternaOrdemGrid

void AlternaOrdemGrid(ui::DBGrid& Grid, ui::Column* Column) {
    pesquisa_global::Ampulheta ampulheta(&Grid);
    auto* query = dynamic_cast<db::Query*>(Grid.DataSet());
    if (!query || !Column) return;
    const std::string anterior = query->SQL().Text();
    db::Params parametros;
    const bool temParametros = query->ParamCount() > 0;
    if (temParametros) parametros = query->GetParams();

    std::string texto = anterior;
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();

    size_t fimWhere = 0, fimOrder = 0;
    const size_t where = pesquisa_global::PalavraChave(texto, "where", "", fimWhere);
    const size_t order = pesquisa_global::PalavraChave(texto, "order", "by", fimOrder);
    std::string cabeca, condicao, ordem;
    if (where != std::string::npos) {
        cabeca = texto.substr(0, where);
        const size_t ate = order != std::string::npos && order > where ? order : texto.size();
        condicao = core::text::Trim(texto.substr(fimWhere, ate - fimWhere));
    } else {
        cabeca = texto.substr(0, order != std::string::npos ? order : texto.size());
    }
    if (order != std::string::npos) ordem = core::text::Trim(texto.substr(fimOrder));

    const std::string nome = pesquisa_global::Aspas(Column->FieldName());
    std::string novo = core::text::TrimRight(cabeca);
    if (!condicao.empty()) novo += " where " + condicao;
    // The column the statement is already ordered by, ascending by default, turns descending.
    const bool jaAscendente = ordem == nome || pesquisa_global::ContemSemCaixa(anterior, " order by " + nome + " ASC /* ORDER ASC */");
    novo += " order by " + nome + (jaAscendente ? " DESC /* ORDER DESC */" : " ASC /* ORDER ASC */");

    query->SQL().Clear();
    query->SQL().Add(novo);
    if (temParametros) query->GetParams().AssignValues(parametros);
    try {
        query->Close();
        query->Open();
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception&) {
        ui::MessageDlg("Erro no filtro!", ui::MsgDlgType::mtError, ui::mbOK, Grid.GetApplication());
        query->SQL().SetText(anterior);
        if (temParametros) query->GetParams().AssignValues(parametros);
        query->Close();
        query->Open();
        throw core::Abort();
    }
}

// ---------------------------------------------------------------- TF_PesquisaGlobal

const ui::HandlerTable& TF_PesquisaGlobal::Handlers() {
    return forms::PesquisaGlobalHandlers<TF_PesquisaGlobal>(nullptr);
}

TF_PesquisaGlobal::TF_PesquisaGlobal(ui::Component* owner) : ui::Form(owner) {
    forms::LoadPesquisaGlobal(*this, &Handlers());
}

void TF_PesquisaGlobal::Localizar1Click(ui::Component* Sender) {
    B_PesquisaClick(Sender);
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

void TF_PesquisaGlobal::PreencheWordSearch() {
    const std::string texto = core::text::UpperCase(core::text::Trim(Word_Search->Text()));
    std::string valor;
    if (RadioButton2->Checked())
        valor = texto + "%";
    else if (RadioButton3->Checked())
        valor = "%" + texto;
    else
        valor = "%" + texto + "%";
    Query->ParamByName("WordSearch").SetAsString(valor);
}

void TF_PesquisaGlobal::FormShow(ui::Component*) {
    Pesquisar1->SetEnabled(WordSearch);
    Word_Search->SetText("");
    Panel1->SetVisible(WordSearch);
    if (WordSearch) {
        if (Word_Search->CanFocus()) Word_Search->SetFocus();
        PreencheWordSearch();
    }
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::B_PesquisaClick(ui::Component*) {
    if (!WordSearch) return;
    PreencheWordSearch();
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::B_OKClick(ui::Component*) { SetModalResult(ui::mrOk); }
void TF_PesquisaGlobal::B_CancelaClick(ui::Component*) { SetModalResult(ui::mrCancel); }
void TF_PesquisaGlobal::DBGrid1DblClick(ui::Component* s) { B_OKClick(s); }
void TF_PesquisaGlobal::DBGrid1TitleClick(ui::Component*, ui::Column* Column) { AlternaOrdemGrid(*DBGrid1, Column); }

core::Variant TF_PesquisaGlobal::Open() {
    core::Variant resultado;
    try {
        if (ShowModal() == ui::mrOk && Query->Active()) {
            resultado = Query->Fields(ResultField - 1).Value();
            Results.assign(static_cast<size_t>(Query->FieldCount()), core::Variant());
            for (int i = 0; i < Query->FieldCount(); ++i) Results[static_cast<size_t>(i)] = Query->Fields(i).Value();
        }
    } catch (...) {
        Query->Close();
        throw;
    }
    Query->Close();
    return resultado;
}

void TF_PesquisaGlobal::EscolhaMultipla(bool ligada) {
    DBGrid1->SelectedRows().Clear();
    const ui::GridOptions o = DBGrid1->Options();
    DBGrid1->SetOptions(ligada ? (o | ui::dgMultiSelect) : (o & ~ui::GridOptions{ui::dgMultiSelect}));
}

std::vector<core::Variant> TF_PesquisaGlobal::LinhasEscolhidas() {
    std::vector<core::Variant> r;
    if (!Query->Active() || Query->IsEmpty()) return r;
    ui::BookmarkList& marcadas = DBGrid1->SelectedRows();
    if (marcadas.Count() == 0) {
        r.push_back(Query->Fields(ResultField - 1).Value());
        return r;
    }
    for (int i = 0; i < marcadas.Count(); ++i) {
        Query->GotoBookmark(marcadas.Items(i));
        r.push_back(Query->Fields(ResultField - 1).Value());
    }
    return r;
}

std::vector<core::Variant> TF_PesquisaGlobal::OpenMultiplo() {
    std::vector<core::Variant> r;
    EscolhaMultipla(true);
    try {
        if (ShowModal() == ui::mrOk) r = LinhasEscolhidas();
    } catch (...) {
        EscolhaMultipla(false);
        Query->Close();
        throw;
    }
    EscolhaMultipla(false);
    Query->Close();
    return r;
}

core::Variant TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > static_cast<int>(Results.size())) return core::Variant();
    return Results[static_cast<size_t>(index - 1)];
}

// ---------------------------------------------------------------- column-and-operator dialogs

const ui::HandlerTable& TF_PesquisaPorColuna::Handlers() {
    return forms::PesquisaPorColunaHandlers<TF_PesquisaPorColuna>(nullptr);
}

TF_PesquisaPorColuna::TF_PesquisaPorColuna(ui::Component* owner) : ui::Form(owner) {
    forms::LoadPesquisaPorColuna(*this, &Handlers());
}

void TF_PesquisaPorColuna::Pesquisar1Click(ui::Component*) {
    if (Panel1->Visible()) Pesquisa();
}

void TF_PesquisaPorColuna::Localizar1Click(ui::Component*) {
    Pesquisa();
    if (GetModalResult() == ui::mrNone && DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

void TF_PesquisaPorColuna::B_OKClick(ui::Component*) { SetModalResult(ui::mrOk); }
void TF_PesquisaPorColuna::B_CancelaClick(ui::Component*) { SetModalResult(ui::mrCancel); }
void TF_PesquisaPorColuna::DBGrid1DblClick(ui::Component* s) { B_OKClick(s); }

std::string PredicadoPesquisa(const std::string& operador, const std::string& valor, std::string& parametro) {
    const std::string v = core::text::Trim(valor);
    if (operador == "Contendo") {
        parametro = "%" + v + "%";
        return " LIKE :PESQUISA";
    }
    if (operador == "Iniciado") {
        parametro = v + "%";
        return " LIKE :PESQUISA";
    }
    if (operador == "Finalizado") {
        parametro = "%" + v;
        return " LIKE :PESQUISA";
    }
    parametro = v;
    return " " + operador + " :PESQUISA";
}

std::string TF_PesquisaPorColuna::Predicado(const std::string& operador, const std::string& valor) {
    return PredicadoPesquisa(operador, valor, valorPredicado_);
}

CaixaPesquisa CaixaDe(const ui::RadioButton& maiuscula, const ui::RadioButton& minuscula) {
    if (maiuscula.Checked()) return CaixaPesquisa::Maiuscula;
    return minuscula.Checked() ? CaixaPesquisa::Minuscula : CaixaPesquisa::Identica;
}

void EnvolveConsultaPesquisa(core::StringList& sql, const std::string& consulta, const std::string& abre,
                             const std::string& fecha) {
    sql.Clear();
    sql.Add(abre);
    sql.Add(consulta);
    sql.Add(fecha);
    sql.Add(kMarcaWhere);
    sql.Add(kMarcaOrderBy);
}

bool EscreveCondicaoPesquisa(core::StringList& sql, const std::string& coluna, const std::string& operador,
                             const std::string& valor, CaixaPesquisa caixa, std::string& parametro) {
    const int onde = UltimaLinhaCom(sql, kMarcaWhere);
    const int ordem = UltimaLinhaCom(sql, kMarcaOrderBy);
    if (onde < 0) return false;
    if (ordem > onde)
        for (int i = 0; i < ordem - onde; ++i) sql.Delete(onde);
    const std::string nome = pesquisa_global::Aspas(coluna);
    std::string expressao = nome, texto = valor;
    if (caixa == CaixaPesquisa::Maiuscula) {
        expressao = "UPPER(" + nome + ")";
        texto = core::text::UpperCase(texto);
    } else if (caixa == CaixaPesquisa::Minuscula) {
        expressao = "LOWER(" + nome + ")";
        texto = core::text::LowerCase(texto);
    }
    sql.Insert(onde, kMarcaWhere);
    sql.Insert(onde + 1, "WHERE " + expressao + PredicadoPesquisa(operador, texto, parametro));
    return true;
}

bool UmaLinhaSo(db::Query& q) {
    if (q.IsEmpty()) return false;
    q.First();
    q.Next();
    const bool uma = q.Eof();
    q.First();
    return uma;
}

void TF_PesquisaPorColuna::VinculaValores() {
    for (const auto& [nome, valor] : ValoresVinculados)
        if (db::Param* p = Query->GetParams().FindParam(nome)) p->SetValue(valor);
}

void TF_PesquisaPorColuna::Pesquisa() {
    pesquisa_global::Ampulheta ampulheta(this);
    if (!EscreveCondicaoPesquisa(Query->SQL(), ComboBox1->Text(), ComboBox2->Text(), Word_Search->Text(),
                                 CaixaDe(*RadioMaiuscula, *RadioMinuscula), valorPredicado_))
        return;
    Query->Close();
    Query->ParamByName("PESQUISA").SetAsString(valorPredicado_);
    VinculaValores();
    Query->Open();
    AposPesquisa();
}

void TF_PesquisaPorColuna::DBGrid1TitleClick(ui::Component*, ui::Column* Column) {
    if (!Column) return;
    pesquisa_global::Ampulheta ampulheta(this);
    core::StringList& sql = Query->SQL();
    const int ordem = UltimaLinhaCom(sql, kMarcaOrderBy);
    if (ordem >= 0)
        while (sql.Count() > ordem) sql.Delete(ordem);
    // The search value is a parameter; it survives the statement's change.
    sql.Add(kMarcaOrderBy);
    sql.Add("ORDER BY " + pesquisa_global::Aspas(Column->FieldName()));
    Query->Close();
    if (Query->GetParams().FindParam("PESQUISA")) Query->ParamByName("PESQUISA").SetAsString(valorPredicado_);
    VinculaValores();
    Query->Open();
}

core::Variant TF_PesquisaPorColuna::Executa(const std::string& SQL, int resultField, int DefaultField,
                                            int DefaultOperator, pgStyle Style, const std::string& OrderField,
                                            bool comOrdem) {
    Query->Close();
    core::StringList& sql = Query->SQL();
    EnvolveConsultaPesquisa(sql, SQL, "SELECT * FROM (", ")");
    if (comOrdem && !core::text::Trim(OrderField).empty()) sql.Add("ORDER BY " + pesquisa_global::Aspas(core::text::Trim(OrderField)));
    valorPredicado_.clear();
    core::Variant resultado;
    try {
        VinculaValores();
    Query->Open();
        if (Style == pgWordSearch) {
            MostraBusca(true);
            Pesquisar1->SetEnabled(true);
            ComboBox1->Items().Clear();
            for (int i = 0; i < Query->FieldCount(); ++i) ComboBox1->Items().Add(Query->Fields(i).FieldName());
            if (DefaultField >= 1 && DefaultField <= ComboBox1->Items().Count()) ComboBox1->SetItemIndex(DefaultField - 1);
            if (DefaultOperator >= 1 && DefaultOperator <= ComboBox2->Items().Count())
                ComboBox2->SetItemIndex(DefaultOperator - 1);
            AjustaColunas();
        } else {
            MostraBusca(false);
            Pesquisar1->SetEnabled(false);
        }
        SetTag(Style == pgWordSearch ? 1 : 0);
        if (ShowModal() == ui::mrOk && Query->Active() && !Query->IsEmpty())
            resultado = Query->Fields(resultField - 1).Value();
    } catch (...) {
        Query->Close();
        throw;
    }
    Query->Close();
    return resultado;
}

// ---------------------------------------------------------------- TF_PesquisaGlobal2

const ui::HandlerTable& TF_PesquisaGlobal2::Handlers() {
    return forms::PesquisaGlobal2Handlers<TF_PesquisaGlobal2>(&TF_PesquisaPorColuna::Handlers());
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(ui::Component* owner) : TF_PesquisaPorColuna(owner) {
    forms::LoadPesquisaGlobal2(*this, &Handlers());
    TomaCaixa(static_cast<const forms::PesquisaGlobal2Members&>(*this));
}

core::Variant TF_PesquisaGlobal2::Open(const std::string& SQL, int resultField, int DefaultField,
                                       int DefaultOperator, pgStyle Style) {
    return Executa(SQL, resultField, DefaultField, DefaultOperator, Style, "", false);
}

void TF_PesquisaGlobal2::MostraBusca(bool visivel) {
    Panel1->SetVisible(visivel);
    B_Pesquisa->SetVisible(visivel);
}

void TF_PesquisaGlobal2::FormShow(ui::Component*) {
    if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

void TF_PesquisaGlobal2::B_PesquisaClick(ui::Component*) { Pesquisa(); }

// ---------------------------------------------------------------- TF_PesquisaGlobal5

const ui::HandlerTable& TF_PesquisaGlobal5::Handlers() {
    return forms::PesquisaGlobal5Handlers<TF_PesquisaGlobal5>(&TF_PesquisaPorColuna::Handlers());
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(ui::Component* owner) : TF_PesquisaPorColuna(owner) {
    forms::LoadPesquisaGlobal5(*this, &Handlers());
    TomaCaixa(static_cast<const forms::PesquisaGlobal5Members&>(*this));
}

core::Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int resultField, int DefaultField,
                                       int DefaultOperator, pgStyle Style, const std::string& OrderField) {
    return Executa(SQL, resultField, DefaultField, DefaultOperator, Style, OrderField, true);
}

void TF_PesquisaGlobal5::QueryAfterOpen(db::DataSet&) {
    for (int i = 0; i < Query->FieldCount(); ++i)
        if (core::text::UpperCase(Query->Fields(i).FieldName()) == "ROWID") Query->Fields(i).SetVisible(false);
}

void TF_PesquisaGlobal5::AjustaColunas() {
    // ROWID may be selected to be returned; it is never a search column.
    const std::string escolhida = ComboBox1->Text();
    core::StringList& itens = ComboBox1->Items();
    for (int i = itens.Count() - 1; i >= 0; --i)
        if (core::text::UpperCase(itens[i]) == "ROWID") itens.Delete(i);
    const int nova = itens.IndexOf(escolhida);
    ComboBox1->SetItemIndex(nova);
}

void TF_PesquisaGlobal5::MostraBusca(bool visivel) {
    Panel1->SetVisible(visivel);
    B_Localiza->SetVisible(visivel);
}

void TF_PesquisaGlobal5::FormShow(ui::Component*) {
    if (Tag() == 1 && Word_Search->CanFocus()) {
        Word_Search->SetFocus();
        Word_Search->SelectAll();
    } else if (DBGrid1->CanFocus()) {
        DBGrid1->SetFocus();
    }
}

void TF_PesquisaGlobal5::Word_SearchChange(ui::Component*) { B_Localiza->SetEnabled(!Word_Search->Text().empty()); }

void TF_PesquisaGlobal5::B_LocalizaClick(ui::Component*) { Pesquisa(); }

void TF_PesquisaGlobal5::AposPesquisa() {
    if (UmaLinhaSo(*Query)) B_OKClick(B_OK);
}
