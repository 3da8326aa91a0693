#include "framework/PesquisaGlobal.h"

#include <cctype>
#include <optional>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Menus.h"

namespace {

constexpr const char* kMarcaWhere = "/* Clausula WHERE */";
constexpr const char* kMarcaOrder = "/* Clausula ORDER BY */";

int UltimaLinhaCom(const core::StringList& sql, const std::string& marca) {
    for (int i = sql.Count() - 1; i >= 0; --i)
        if (sql[i].find(marca) != std::string::npos) return i;
    return -1;
}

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

template <class T>
T* Novo(ui::Component* owner, ui::WinControl* parent, const std::string& name, const std::string& caption = "") {
    T* c = ui::Create<T>(owner);
    c->SetName(name);
    if (!caption.empty()) c->SetCaption(caption);
    if (parent) c->SetParent(parent);
    return c;
}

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
    Ampulheta ampulheta(&Grid);
    auto* query = dynamic_cast<db::Query*>(Grid.DataSet());
    if (!query || !Column) return;
    const std::string anterior = query->SQL().Text();
    db::Params parametros;
    const bool temParametros = query->ParamCount() > 0;
    if (temParametros) parametros = query->GetParams();

    std::string texto = anterior;
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();

    size_t fimWhere = 0, fimOrder = 0;
    const size_t where = PalavraChave(texto, "where", "", fimWhere);
    const size_t order = PalavraChave(texto, "order", "by", fimOrder);
    std::string cabeca, condicao, ordem;
    if (where != std::string::npos) {
        cabeca = texto.substr(0, where);
        const size_t ate = order != std::string::npos && order > where ? order : texto.size();
        condicao = core::text::Trim(texto.substr(fimWhere, ate - fimWhere));
    } else {
        cabeca = texto.substr(0, order != std::string::npos ? order : texto.size());
    }
    if (order != std::string::npos) ordem = core::text::Trim(texto.substr(fimOrder));

    const std::string nome = Aspas(Column->FieldName());
    std::string novo = core::text::TrimRight(cabeca);
    if (!condicao.empty()) novo += " where " + condicao;
    // The column the statement is already ordered by, ascending by default, turns descending.
    const bool jaAscendente = ordem == nome || ContemSemCaixa(anterior, " order by " + nome + " ASC /* ORDER ASC */");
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

TF_PesquisaGlobal::TF_PesquisaGlobal(ui::Component* owner) : ui::Form(owner), Query(std::make_unique<db::Query>()) {
    SetName("F_PesquisaGlobal");
    SetCaption("Pesquisa ");
    SetKeyPreview(true);
    ToolBar1 = Novo<ui::ToolBar>(this, this, "ToolBar1");
    B_OK = Novo<ui::SpeedButton>(this, ToolBar1, "B_OK", "&OK");
    B_Cancela = Novo<ui::SpeedButton>(this, ToolBar1, "B_Cancela", "&Cancela");
    B_Tabela = Novo<ui::SpeedButton>(this, ToolBar1, "B_Tabela", "&Tabela");
    B_Tabela->SetVisible(false);
    Panel1 = Novo<ui::Panel>(this, this, "Panel1");
    Label1 = Novo<ui::Label>(this, Panel1, "Label1", "Modo de Pesquisa:");
    Word_Search = Novo<ui::Edit>(this, Panel1, "Word_Search", "%");
    B_Pesquisa = Novo<ui::Button>(this, Panel1, "B_Pesquisa", "&Pesquisar");
    RadioButton1 = Novo<ui::RadioButton>(this, Panel1, "RadioButton1", "Conteúdo");
    RadioButton1->SetHint("Considera o conteúdo do campo para executar a pesquisa");
    RadioButton2 = Novo<ui::RadioButton>(this, Panel1, "RadioButton2", "Iniciado por");
    RadioButton2->SetHint("Considera o início do campo para executar a pesquisa");
    RadioButton3 = Novo<ui::RadioButton>(this, Panel1, "RadioButton3", "Finalizado por");
    RadioButton3->SetHint("Considera o final do campo para executar a pesquisa");
    RadioButton1->SetChecked(true);
    DBGrid1 = Novo<ui::DBGrid>(this, this, "DBGrid1");
    DBGrid1->SetReadOnly(true);
    Query->SetName("Query");
    Query->SetDatabaseName("Data_Base");
    DataSource1.SetName("DataSource1");
    DataSource1.SetDataSet(Query.get());
    DBGrid1->SetDataSource(&DataSource1);

    PopupMenu1 = ui::Create<ui::PopupMenu>(this);
    PopupMenu1->SetName("PopupMenu1");
    Pesquisar1 = PopupMenu1->AddItem("Pesquisar1", "&Pesquisar", "F3", [this](ui::Component* s) { B_PesquisaClick(s); });
    PopupMenu1->AddItem("OK1", "&OK", "Enter", [this](ui::Component* s) { B_OKClick(s); });
    PopupMenu1->AddItem("Cancela1", "&Cancela", "Esc", [this](ui::Component* s) { B_CancelaClick(s); });
    SetPopupMenu(PopupMenu1);
    PopupMenu2 = ui::Create<ui::PopupMenu>(this);
    PopupMenu2->SetName("PopupMenu2");
    Localizar1 = PopupMenu2->AddItem("Localizar1", "&Localizar", "Enter", [this](ui::Component* s) {
        B_PesquisaClick(s);
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    });
    Word_Search->SetPopupMenu(PopupMenu2);

    OnShow = [this](ui::Component* s) { FormShow(s); };
    B_OK->OnClick = [this](ui::Component* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::Component* s) { B_CancelaClick(s); };
    B_Pesquisa->OnClick = [this](ui::Component* s) { B_PesquisaClick(s); };
    DBGrid1->OnDblClick = [this](ui::Component* s) { DBGrid1DblClick(s); };
    DBGrid1->OnTitleClick = [this](ui::Component* s, ui::Column* c) { DBGrid1TitleClick(s, c); };
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() { DataSource1.SetDataSet(nullptr); }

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

TF_PesquisaPorColuna::TF_PesquisaPorColuna(ui::Component* owner)
    : ui::Form(owner), Query(std::make_unique<db::Query>()) {
    SetCaption("Pesquisa ");
    SetKeyPreview(true);
    ToolBar1 = Novo<ui::ToolBar>(this, this, "ToolBar1");
    B_OK = Novo<ui::SpeedButton>(this, ToolBar1, "B_OK", "&OK");
    B_Cancela = Novo<ui::SpeedButton>(this, ToolBar1, "B_Cancela", "&Cancela");
    B_Tabela = Novo<ui::SpeedButton>(this, ToolBar1, "B_Tabela", "&Tabela");
    B_Tabela->SetVisible(false);
    Panel1 = Novo<ui::Panel>(this, this, "Panel1");
    ComboBox1 = Novo<ui::ComboBox>(this, Panel1, "ComboBox1");
    ComboBox1->SetStyle(ui::ComboBoxStyle::csDropDownList);
    ComboBox2 = Novo<ui::ComboBox>(this, Panel1, "ComboBox2");
    ComboBox2->SetStyle(ui::ComboBoxStyle::csDropDownList);
    Word_Search = Novo<ui::Edit>(this, Panel1, "Word_Search");
    DBGrid1 = Novo<ui::DBGrid>(this, this, "DBGrid1");
    DBGrid1->SetReadOnly(true);
    Query->SetName("Query");
    Query->SetDatabaseName("Data_Base");
    DataSource1.SetName("DataSource1");
    DataSource1.SetDataSet(Query.get());
    DBGrid1->SetDataSource(&DataSource1);

    PopupMenu1 = ui::Create<ui::PopupMenu>(this);
    PopupMenu1->SetName("PopupMenu1");
    Pesquisar1 = PopupMenu1->AddItem("Pesquisar1", "&Pesquisar", "F3", [this](ui::Component*) {
        if (Panel1->Visible()) Pesquisa();
    });
    OK1 = PopupMenu1->AddItem("OK1", "&OK", "Enter", [this](ui::Component* s) { B_OKClick(s); });
    Cancela1 = PopupMenu1->AddItem("Cancela1", "&Cancela", "Esc", [this](ui::Component* s) { B_CancelaClick(s); });
    SetPopupMenu(PopupMenu1);
    PopupMenu2 = ui::Create<ui::PopupMenu>(this);
    PopupMenu2->SetName("PopupMenu2");
    Localizar1 = PopupMenu2->AddItem("Localizar1", "&Localizar", "Enter", [this](ui::Component*) {
        Pesquisa();
        if (GetModalResult() == ui::mrNone && DBGrid1->CanFocus()) DBGrid1->SetFocus();
    });
    Word_Search->SetPopupMenu(PopupMenu2);

    B_OK->OnClick = [this](ui::Component* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::Component* s) { B_CancelaClick(s); };
    DBGrid1->OnDblClick = [this](ui::Component* s) { DBGrid1DblClick(s); };
    DBGrid1->OnTitleClick = [this](ui::Component* s, ui::Column* c) { DBGrid1TitleClick(s, c); };
}

TF_PesquisaPorColuna::~TF_PesquisaPorColuna() { DataSource1.SetDataSet(nullptr); }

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

void TF_PesquisaPorColuna::Pesquisa() {
    Ampulheta ampulheta(this);
    core::StringList& sql = Query->SQL();
    const int onde = UltimaLinhaCom(sql, kMarcaWhere);
    const int ordem = UltimaLinhaCom(sql, kMarcaOrder);
    if (onde < 0) return;
    if (ordem > onde)
        for (int i = 0; i < ordem - onde; ++i) sql.Delete(onde);
    const std::string coluna = Aspas(ComboBox1->Text());
    std::string expressao = coluna, valor = Word_Search->Text();
    if (RadioMaiuscula->Checked()) {
        expressao = "UPPER(" + coluna + ")";
        valor = core::text::UpperCase(valor);
    } else if (RadioMinuscula->Checked()) {
        expressao = "LOWER(" + coluna + ")";
        valor = core::text::LowerCase(valor);
    }
    sql.Insert(onde, kMarcaWhere);
    sql.Insert(onde + 1, "WHERE " + expressao + Predicado(ComboBox2->Text(), valor));
    Query->Close();
    Query->ParamByName("PESQUISA").SetAsString(valorPredicado_);
    Query->Open();
    AposPesquisa();
}

void TF_PesquisaPorColuna::DBGrid1TitleClick(ui::Component*, ui::Column* Column) {
    if (!Column) return;
    Ampulheta ampulheta(this);
    core::StringList& sql = Query->SQL();
    const int ordem = UltimaLinhaCom(sql, kMarcaOrder);
    if (ordem >= 0)
        while (sql.Count() > ordem) sql.Delete(ordem);
    // The search value is a parameter; it survives the statement's change.
    sql.Add(kMarcaOrder);
    sql.Add("ORDER BY " + Aspas(Column->FieldName()));
    Query->Close();
    if (Query->GetParams().FindParam("PESQUISA")) Query->ParamByName("PESQUISA").SetAsString(valorPredicado_);
    Query->Open();
}

core::Variant TF_PesquisaPorColuna::Executa(const std::string& SQL, int resultField, int DefaultField,
                                            int DefaultOperator, pgStyle Style, const std::string& OrderField,
                                            bool comOrdem) {
    Query->Close();
    core::StringList& sql = Query->SQL();
    sql.Clear();
    sql.Add("SELECT * FROM (");
    sql.Add(SQL);
    sql.Add(")");
    sql.Add(kMarcaWhere);
    sql.Add(kMarcaOrder);
    if (comOrdem && !core::text::Trim(OrderField).empty()) sql.Add("ORDER BY " + Aspas(core::text::Trim(OrderField)));
    valorPredicado_.clear();
    core::Variant resultado;
    try {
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

TF_PesquisaGlobal2::TF_PesquisaGlobal2(ui::Component* owner) : TF_PesquisaPorColuna(owner) {
    SetName("F_PesquisaGlobal2");
    B_Pesquisa = Novo<ui::Button>(this, Panel1, "B_Pesquisa", "&Pesquisar");
    RadioMaiuscula = Novo<ui::RadioButton>(this, Panel1, "RadioMaiuscula", "&Maiúsculas");
    RadioMinuscula = Novo<ui::RadioButton>(this, Panel1, "RadioMinuscula", "Mi&núsculas");
    RadioIdentico = Novo<ui::RadioButton>(this, Panel1, "RadioIdentico", "&Idêntico");
    RadioMaiuscula->SetChecked(true);
    for (const char* op : {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"})
        ComboBox2->Items().Add(op);
    OnShow = [this](ui::Component* s) { FormShow(s); };
    B_Pesquisa->OnClick = [this](ui::Component* s) { B_PesquisaClick(s); };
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

TF_PesquisaGlobal5::TF_PesquisaGlobal5(ui::Component* owner) : TF_PesquisaPorColuna(owner) {
    SetName("F_PesquisaGlobal5");
    B_Localiza = Novo<ui::SpeedButton>(this, ToolBar1, "B_Localiza", "&Localizar");
    B_Localiza->SetHint("Localiza um registro");
    B_Localiza->SetEnabled(false);
    Panel2 = Novo<ui::Panel>(this, Panel1, "Panel2");
    Panel2->SetAlign(ui::Align::alRight);
    RadioMaiuscula = Novo<ui::RadioButton>(this, Panel2, "RadioMaiuscula", "&Maiúsculas");
    RadioMinuscula = Novo<ui::RadioButton>(this, Panel2, "RadioMinuscula", "Mi&núsculas");
    RadioIdentico = Novo<ui::RadioButton>(this, Panel2, "RadioIdentico", "&Idêntico");
    RadioMaiuscula->SetChecked(true);
    for (const char* op : {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"})
        ComboBox2->Items().Add(op);
    OnShow = [this](ui::Component* s) { FormShow(s); };
    B_Localiza->OnClick = [this](ui::Component* s) { B_LocalizaClick(s); };
    Word_Search->OnChange = [this](ui::Component* s) { Word_SearchChange(s); };
    Query->AfterOpen = [this](db::DataSet&) { QueryAfterOpen(); };
}

core::Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int resultField, int DefaultField,
                                       int DefaultOperator, pgStyle Style, const std::string& OrderField) {
    return Executa(SQL, resultField, DefaultField, DefaultOperator, Style, OrderField, true);
}

void TF_PesquisaGlobal5::QueryAfterOpen() {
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
    if (Query->IsEmpty()) return;
    Query->First();
    Query->Next();
    if (Query->Eof()) {
        Query->First();
        B_OKClick(B_OK);
    } else {
        Query->First();
    }
}
