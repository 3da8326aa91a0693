#include "framework/FiltroGlobal2.h"


#include "framework/FiltroGlobal2.form.h"
#include "framework/JanelaBase.h"
#include "framework/LiteraisSql.h"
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
#include "platform/ui/FormLoader.h"

namespace filtro_global2 {

constexpr const char* kWhere = "/* Clausula WHERE */";
constexpr const char* kOrderBy = "/* Clausula ORDER BY */";

int UltimaLinhaCom(const core::StringList& sql, const std::string& marcador) {
    for (int i = sql.Count() - 1; i > 0; --i)
        if (sql[i].find(marcador) != std::string::npos) return i;
    return -1;  // none, or only on the first line
}

std::string Aspas(const std::string& v) { return LiteralTexto(v); }
std::string NumeroSql(double v) { return LiteralNumero(v); }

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

const ui::HandlerTable& TF_FiltroGlobal2::Handlers() {
    return forms::FiltroGlobal2Handlers<TF_FiltroGlobal2>(nullptr);
}

TF_FiltroGlobal2::TF_FiltroGlobal2(ui::Component* owner) : ui::Form(owner) {
    forms::LoadFiltroGlobal2(*this, &Handlers());
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() = default;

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
    if (classe == "TStringField") return filtro_global2::Aspas(valor);
    if (classe == "TDateTimeField") {
        std::string data;
        if (!LiteralData(valor, fs, data)) {
            ui::MessageDlg("Data Inválida!\n\rFormato válido : DD/MM/AAAA", ui::MsgDlgType::mtError, ui::mbOK,
                           GetApplication());
            throw core::Abort();
        }
        return data;
    }
    double n = 0;
    if (!core::text::TryStrToFloat(valor, n, fs)) throw filtro_global2::CriterioInvalido{};
    return filtro_global2::NumeroSql(n);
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
        if (!filtro_global2::SeparaLista(v1, itens)) {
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
        else throw filtro_global2::CriterioInvalido{};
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

    const int w = filtro_global2::UltimaLinhaCom(L, filtro_global2::kWhere);
    const int o = filtro_global2::UltimaLinhaCom(L, filtro_global2::kOrderBy);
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
                L.Add(filtro_global2::kWhere);
                L.Add("WHERE ");
            }
            L.Add(LinhaCriterio(*MTable, primeira));
            primeira = false;
            Q_Criterio->Next();
        }
    } catch (const filtro_global2::CriterioInvalido&) {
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
