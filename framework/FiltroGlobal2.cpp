#include "framework/FiltroGlobal2.h"

#include <cstdio>

#include "framework/JanelaBase.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBCtrlGrid.h"

namespace {

constexpr const char* kWhere = "/* Clausula WHERE */";
constexpr const char* kOrderBy = "/* Clausula ORDER BY */";

int UltimaLinhaCom(const core::StringList& sql, const std::string& marcador) {
    for (int i = sql.Count() - 1; i > 0; --i)
        if (sql[i].find(marcador) != std::string::npos) return i;
    return -1;  // none, or only on the first line
}

std::string Aspas(const std::string& v) {
    std::string r = "'";
    for (char c : v) {
        r += c;
        if (c == '\'') r += '\'';
    }
    return r + "'";
}

std::string NumeroSql(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// Raised for a criterion that cannot be written: it fails like any invalid criterion.
struct CriterioInvalido {};

// Splits the typed list of DENTRO on commas outside single quotation marks; a quoted item
// loses its quotation marks. Empty when the text is no list.
bool SeparaLista(const std::string& texto, std::vector<std::string>& itens) {
    std::string atual;
    bool aspas = false, citado = false;
    auto fecha = [&]() {
        std::string t = core::text::Trim(atual);
        if (t.empty() && !citado) return false;
        itens.push_back(citado ? atual : t);
        atual.clear();
        citado = false;
        return true;
    };
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (aspas) {
            if (c == '\'' && i + 1 < texto.size() && texto[i + 1] == '\'') {
                atual += '\'';
                ++i;
            } else if (c == '\'') {
                aspas = false;
            } else {
                atual += c;
            }
        } else if (c == '\'') {
            if (!core::text::Trim(atual).empty()) return false;
            atual.clear();
            aspas = citado = true;
        } else if (c == ',') {
            if (!fecha()) return false;
        } else if (citado) {
            if (c != ' ') return false;  // text after a closing quotation mark
        } else {
            atual += c;
        }
    }
    if (aspas) return false;
    return fecha();
}

}  // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(ui::Component* owner) : ui::Form(owner) {
    SetName("F_FiltroGlobal2");
    SetCaption("Filtro");
    SetBorderStyle(ui::BorderStyle::bsSingle);
    SetPosition(ui::Position::poScreenCenter);

    Q_Criterio = new db::Query();
    Q_Criterio->SetDatabaseName("Data_Base");
    Q_Criterio->SQL().Add(
        "SELECT RPAD(' ', 2) CONECTOR, RPAD(' ', 30) CAMPO, RPAD(' ', 15) OPERADOR, RPAD(' ', 40) VALOR1, "
        "RPAD(' ', 40) VALOR2 FROM DUAL WHERE 1 = 0");
    Upd_Criterio = new db::UpdateSql();
    Upd_Criterio->SetName("Upd_Criterio");
    Upd_Criterio->ModifySQL().Add("/* inserido para permitir alterar */");
    Upd_Criterio->InsertSQL().Add("/* inserido para permitir inserir */");
    Upd_Criterio->DeleteSQL().Add("/* inserido para permitir excluir */");
    Q_Criterio->SetCachedUpdates(true);
    Q_Criterio->SetUpdateObject(Upd_Criterio);
    Q_Criterio->AfterInsert = [this](db::DataSet& d) { Q_CriterioAfterInsert(d); };
    DS_Criterio = new db::DataSource(Q_Criterio);
    QryTeste = new db::Query();
    QryTeste->SetDatabaseName("Data_Base");

    Panel_ToolBar = ui::Create<ui::Panel>(this);
    Panel_ToolBar->SetName("Panel_ToolBar");
    Panel_ToolBar->SetParent(this);
    Panel_ToolBar->SetAlign(ui::Align::alTop);
    Panel_ToolBar->SetColor(ui::clWhite);
    Panel_ToolBar->SetCaption("");
    ToolBar1 = ui::Create<ui::ToolBar>(this);
    ToolBar1->SetName("ToolBar1");
    ToolBar1->SetParent(Panel_ToolBar);
    B_OK = CriaBotao(*this, ToolBar1, "B_OK", "&OK", "");
    B_OK->OnClick = [this](ui::Component* s) { B_OK1Click(s); };
    B_Cancela = CriaBotao(*this, ToolBar1, "B_Cancela", "&Cancela", "");
    B_Cancela->OnClick = [this](ui::Component* s) { B_Cancela1Click(s); };
    Panel2 = ui::Create<ui::Panel>(this);
    Panel2->SetName("Panel2");
    Panel2->SetParent(this);
    Panel2->SetCaption("Critério de Seleção");
    // Only insert and delete, and a delete without a question.
    DBNavigator1 = ui::Create<ui::DBNavigator>(this);
    DBNavigator1->SetName("DBNavigator1");
    DBNavigator1->SetParent(Panel2);
    DBNavigator1->SetDataSource(DS_Criterio);
    DBNavigator1->SetVisibleButtons({ui::NavigateBtn::nbInsert, ui::NavigateBtn::nbDelete});
    DBNavigator1->SetConfirmDelete(false);

    DBCtrlGrid1 = ui::Create<ui::DBCtrlGrid>(this);
    DBCtrlGrid1->SetName("DBCtrlGrid1");
    DBCtrlGrid1->SetParent(this);
    DBCtrlGrid1->SetDataSource(DS_Criterio);
    DBCtrlGrid1->SetRowCount(8);
    auto combo = [&](const char* nome, const char* campo) {
        auto* c = ui::Create<ui::DBComboBox>(this);
        c->SetName(nome);
        c->SetParent(DBCtrlGrid1);
        c->SetDataSource(DS_Criterio);
        c->SetDataField(campo);
        return c;
    };
    DBComboBox3 = combo("DBComboBox3", "CONECTOR");
    DBComboBox3->Items().SetText("E\nOU");
    DBComboBox1 = combo("DBComboBox1", "CAMPO");
    DBComboBox2 = combo("DBComboBox2", "OPERADOR");
    DBComboBox2->Items().SetText(
        "CONTENDO\nDENTRO\nDIFERENTE\nENTRE\nFINALIZADO\nIGUAL\nINICIADO\nMAIOR\nMAIOR IGUAL\nMENOR\nMENOR IGUAL\nNULO");
    DBComboBox2->OnChange = [this](ui::Component* s) { DBComboBox2Change(s); };
    auto edit = [&](const char* nome, const char* campo) {
        auto* e = ui::Create<ui::DBEdit>(this);
        e->SetName(nome);
        e->SetParent(DBCtrlGrid1);
        e->SetDataSource(DS_Criterio);
        e->SetDataField(campo);
        return e;
    };
    DBEdit1 = edit("DBEdit1", "VALOR1");
    DBEdit1->OnClick = [this](ui::Component* s) { DBEdit1Click(s); };
    DBEdit2 = edit("DBEdit2", "VALOR2");
    DBEdit2->SetCursor(ui::crNo);
    DBEdit2->OnClick = [this](ui::Component* s) { DBEdit2Click(s); };
    DBEdit2->OnDblClick = [this](ui::Component* s) { DBEdit2Click(s); };
    DBEdit2->OnEnter = [this](ui::Component* s) { DBEdit2Click(s); };
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() {
    delete QryTeste;
    delete DS_Criterio;
    delete Q_Criterio;
    delete Upd_Criterio;
}

void TF_FiltroGlobal2::B_OK1Click(ui::Component*) { SetModalResult(ui::mrOk); }
void TF_FiltroGlobal2::B_Cancela1Click(ui::Component*) { SetModalResult(ui::mrCancel); }

void TF_FiltroGlobal2::Q_CriterioAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("CONECTOR").SetAsString("E");
    DataSet.FieldByName("OPERADOR").SetAsString("IGUAL");
    if (DBComboBox1->ItemIndex() < 0) DataSet.FieldByName("CAMPO").SetAsString(CampoDefault);
}

void TF_FiltroGlobal2::DBEdit1Click(ui::Component*) {
    const bool nulo = core::text::Trim(Q_Criterio->FieldByName("OPERADOR").AsString()) == "NULO";
    DBEdit1->SetReadOnly(nulo);
    DBEdit1->SetCursor(nulo ? ui::crNo : ui::crIBeam);
}

void TF_FiltroGlobal2::DBEdit2Click(ui::Component*) {
    const bool entre = core::text::Trim(Q_Criterio->FieldByName("OPERADOR").AsString()) == "ENTRE";
    DBEdit2->SetReadOnly(!entre);
    DBEdit2->SetCursor(entre ? ui::crIBeam : ui::crNo);
}

void TF_FiltroGlobal2::DBComboBox2Change(ui::Component*) {
    const std::string op = core::text::Trim(DBComboBox2->Text());
    if (!Q_Criterio->Active()) return;
    if (Q_Criterio->State() == db::DataSetState::Browse) Q_Criterio->Edit();
    if (op == "NULO") Q_Criterio->FieldByName("VALOR1").Clear();
    if (op != "ENTRE") Q_Criterio->FieldByName("VALOR2").Clear();
}

std::string TF_FiltroGlobal2::Formata(db::Query& MTable, const std::string& campo, const std::string& valor) {
    const core::FormatSettings& fs =
        GetApplication() ? GetApplication()->GetFormatSettings() : core::FormatSettings::PtBR();
    db::Field* f = MTable.FindField(campo);
    const std::string classe = f ? f->ClassName() : "";
    if (classe == "TStringField") return Aspas(valor);
    if (classe == "TDateTimeField") {
        core::DateTime d;
        if (!core::text::TryStrToDate(valor, d, fs)) {
            ui::MessageDlg("Data Inválida!\n\rFormato válido : DD/MM/AAAA", ui::MsgDlgType::mtError, ui::mbOK,
                           GetApplication());
            throw core::Abort();
        }
        return "TO_DATE('" + core::text::FormatDateTime("dd/mm/yyyy", d, fs) + "', 'DD-MM-YYYY')";
    }
    double n = 0;
    if (!core::text::TryStrToFloat(valor, n, fs)) throw CriterioInvalido{};
    return NumeroSql(n);
}

std::string TF_FiltroGlobal2::LinhaCriterio(db::Query& MTable, bool primeira) {
    const std::string conector = core::text::Trim(Q_Criterio->FieldByName("CONECTOR").AsString());
    const std::string campo = core::text::Trim(Q_Criterio->FieldByName("CAMPO").AsString());
    const std::string op = core::text::Trim(Q_Criterio->FieldByName("OPERADOR").AsString());
    const std::string v1 = core::text::Trim(Q_Criterio->FieldByName("VALOR1").AsString());
    const std::string v2 = core::text::Trim(Q_Criterio->FieldByName("VALOR2").AsString());
    std::string sqlOp, valor;
    if (op == "ENTRE") {
        sqlOp = "BETWEEN";
        valor = Formata(MTable, campo, v1) + " AND " + Formata(MTable, campo, v2);
    } else if (op == "INICIADO") {
        sqlOp = "LIKE";
        valor = Formata(MTable, campo, v1 + "%");
    } else if (op == "FINALIZADO") {
        sqlOp = "LIKE";
        valor = Formata(MTable, campo, "%" + v1);
    } else if (op == "CONTENDO") {
        sqlOp = "LIKE";
        valor = Formata(MTable, campo, "%" + v1 + "%");
    } else if (op == "NULO") {
        sqlOp = "IS NULL";
    } else if (op == "DENTRO") {
        // Every item becomes a literal of the field's type: typed text never reaches the
        // statement as SQL.
        std::vector<std::string> itens;
        if (!SeparaLista(v1, itens)) {
            ui::MessageDlg("Valor inválido para DENTRO: informe uma lista de valores separados por vírgula.",
                           ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
            throw core::Abort();
        }
        sqlOp = "IN";
        valor = "(";
        for (size_t i = 0; i < itens.size(); ++i) valor += (i ? ", " : "") + Formata(MTable, campo, itens[i]);
        valor += ")";
    } else {
        if (op == "IGUAL") sqlOp = "=";
        else if (op == "MAIOR") sqlOp = ">";
        else if (op == "MAIOR IGUAL") sqlOp = ">=";
        else if (op == "MENOR") sqlOp = "<";
        else if (op == "MENOR IGUAL") sqlOp = "<=";
        else if (op == "DIFERENTE") sqlOp = "<>";
        else throw CriterioInvalido{};
        valor = Formata(MTable, campo, v1);
    }
    std::string con;
    if (!primeira) con = conector == "OU" ? "OR" : "AND";
    return con + "  " + CampoEntreAspas(campo) + " " + sqlOp + " " + valor;
}

bool TF_FiltroGlobal2::TestaCriterio(const core::StringList& linhas, bool temCriterios) {
    core::StringList teste = linhas;
    teste.Add(temCriterios ? "AND 1 = 0" : "WHERE 1 = 0");
    QryTeste->Close();
    QryTeste->SetSQL(teste);
    for (int i = 0; i < QryTeste->ParamCount() && i < static_cast<int>(ParametersValues.size()); ++i)
        QryTeste->GetParams().Items(i).SetValue(ParametersValues[static_cast<size_t>(i)]);
    bool abriu = true;
    try {
        QryTeste->Open();
    } catch (const core::Abort&) {
        throw;
    } catch (...) {
        abriu = false;
    }
    QryTeste->Close();
    return abriu;
}

void TF_FiltroGlobal2::Filtro(db::Query*& MTable) {
    DBComboBox1->Items().Clear();
    for (int i = 0; i < MTable->FieldCount(); ++i) DBComboBox1->Items().Add(MTable->Fields(i).FieldName());
    CampoDefault = MTable->FieldCount() > 0 ? MTable->Fields(0).FieldName() : "";
    ParametersValues.clear();
    for (int i = 0; i < MTable->ParamCount(); ++i) ParametersValues.push_back(MTable->GetParams().Items(i).Value());
    struct Limpa {
        std::vector<core::Variant>& v;
        ~Limpa() { v.clear(); }
    } limpa{ParametersValues};

    core::StringList L = MTable->SQL();
    core::StringList R;
    if (!Q_Criterio->Active()) Q_Criterio->Open();
    Q_Criterio->First();
    OK = false;
    if (ShowModal() != ui::mrOk) return;
    if (Q_Criterio->State() != db::DataSetState::Browse) Q_Criterio->Post();
    Q_Criterio->First();

    const int w = UltimaLinhaCom(L, kWhere);
    const int o = UltimaLinhaCom(L, kOrderBy);
    if (o > 0) {
        for (int i = o; i < L.Count(); ++i) R.Add(L[i]);
        while (L.Count() > o) L.Delete(L.Count() - 1);
    }
    if (w > 0)
        while (L.Count() > w) L.Delete(L.Count() - 1);

    bool valido = true;
    bool primeira = true;
    try {
        while (!Q_Criterio->Eof()) {
            if (primeira) {
                L.Add(kWhere);
                L.Add("WHERE ");
            }
            L.Add(LinhaCriterio(*MTable, primeira));
            primeira = false;
            Q_Criterio->Next();
        }
    } catch (const CriterioInvalido&) {
        valido = false;
    }
    if (valido) valido = TestaCriterio(L, !primeira);
    if (!valido) {
        ui::MessageDlg("Erro no Critério de Seleção!", ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
        return;
    }
    for (int i = 0; i < R.Count(); ++i) L.Add(R[i]);
    MTable->Close();
    MTable->SetSQL(L);
    for (int i = 0; i < MTable->ParamCount() && i < static_cast<int>(ParametersValues.size()); ++i)
        MTable->GetParams().Items(i).SetValue(ParametersValues[static_cast<size_t>(i)]);
    MTable->Open();
    OK = true;
}

void CopiaCriterios(db::Query& destino, db::Query& origem) {
    destino.Close();
    destino.Open();
    if (!origem.Active()) return;
    origem.First();
    while (!origem.Eof()) {
        destino.Append();
        for (int i = 0; i < origem.FieldCount() && i < destino.FieldCount(); ++i)
            destino.Fields(i).SetValue(origem.Fields(i).Value());
        destino.Post();
        origem.Next();
    }
}
