#include "framework/FiltroGlobal.h"

#include <string_view>
#include <utility>

#include "framework/FiltroGlobal.form.h"
#include "framework/JanelaBase.h"
#include "platform/core/Errors.h"
#include "framework/LiteraisSql.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

namespace {

std::string Aspas(const std::string& v) { return LiteralTexto(v); }

bool EmBranco(const std::string& s) { return core::text::Trim(s).empty(); }

// Moves " desc" in front of the closing quotation mark behind it: "X desc" -> "X" desc.
std::string AjustaOrdenacao(std::string o) {
    for (size_t p = 0; (p = core::text::LowerCase(o).find(" desc\"", p)) != std::string::npos;) {
        o.replace(p, 6, "\" desc");
        p += 6;
    }
    return o;
}

}  // namespace

const ui::HandlerTable& TF_FiltroGlobal::Handlers() {
    return forms::FiltroGlobalHandlers<TF_FiltroGlobal>(nullptr);
}

TF_FiltroGlobal::TF_FiltroGlobal(ui::Component* owner) : ui::Form(owner) {
    forms::LoadFiltroGlobal(*this, &Handlers());
}

TF_FiltroGlobal::~TF_FiltroGlobal() = default;

namespace {

// What each operator button writes: the title of its value prompt and the SQL operator.
struct Comparacao {
    std::string_view botao, titulo, operador;
};
constexpr Comparacao kComparacoes[] = {{"SpeedButton3", "Valor igual a", "="},
                                       {"SpeedButton6", "Diferente de", "<>"},
                                       {"SpeedButton14", "Menor que", "<"},
                                       {"SpeedButton16", "Maior que", ">"},
                                       {"SpeedButton13", "Menor ou igual a", "<="},
                                       {"SpeedButton15", "Maior ou igual a", ">="}};
constexpr std::pair<std::string_view, std::string_view> kConectores[] = {
    {"SpeedButton9", " AND "}, {"SpeedButton8", " OR "}, {"SpeedButton4", " ( "}, {"SpeedButton5", " ) "}};
// The LIKE patterns in the order ExpressaoLike numbers them.
constexpr std::string_view kPadroes[] = {"SpeedButton7", "SpeedButton11", "SpeedButton10"};

std::string NomeDe(const ui::Component* c) { return c ? c->Name() : std::string(); }

}  // namespace

void TF_FiltroGlobal::ComparacaoClick(ui::Component* Sender) {
    for (const Comparacao& c : kComparacoes)
        if (c.botao == NomeDe(Sender))
            MemoWhere->SetText(MemoWhere->Text() + Expressao(std::string(c.titulo), std::string(c.operador)));
}

void TF_FiltroGlobal::ConectorClick(ui::Component* Sender) {
    for (const auto& [botao, texto] : kConectores)
        if (botao == NomeDe(Sender)) MemoWhere->SetText(MemoWhere->Text() + std::string(texto));
}

void TF_FiltroGlobal::PadraoClick(ui::Component* Sender) {
    for (int i = 0; i < 3; ++i)
        if (kPadroes[i] == NomeDe(Sender)) MemoWhere->SetText(MemoWhere->Text() + ExpressaoLike(i + 1));
}

void TF_FiltroGlobal::SpeedButton1Click(ui::Component*) { MemoWhere->SetText(""); }
void TF_FiltroGlobal::SpeedButton2Click(ui::Component*) { MemoWhere->SetText(StrWhere); }

std::string TF_FiltroGlobal::CampoSelecionado() const {
    const int i = ListFieldWhere->ItemIndex();
    return i >= 0 ? ListFieldWhere->Items()[i] : std::string();
}

std::string TF_FiltroGlobal::FormataValor(const std::string& valor) {
    const core::FormatSettings& fs =
        GetApplication() ? GetApplication()->GetFormatSettings() : core::FormatSettings::PtBR();
    db::Field* f = MTable ? MTable->FindField(CampoSelecionado()) : nullptr;
    const std::string classe = f ? f->ClassName() : "TStringField";
    if (classe == "TStringField") return Aspas(valor);
    if (classe == "TDateTimeField") {
        std::string data;
        if (!LiteralData(valor, fs, data)) {
            ui::MessageDlg("Data Inválida!\n\rEstilo válido : DD/MM/AAAA", ui::MsgDlgType::mtError, ui::mbOK,
                           GetApplication());
            throw core::Abort();
        }
        return data;
    }
    double n = 0;
    // Not a number: a quoted literal that the number column refuses, so the filter's test
    // fails instead of the typed text becoming part of the statement.
    if (!core::text::TryStrToFloat(valor, n, fs)) return Aspas(valor);
    return LiteralNumero(n);
}

std::string TF_FiltroGlobal::Expressao(const std::string& titulo, const std::string& operador) {
    const std::string valor = ui::InputBox(titulo, "", "", GetApplication());
    if (CampoSelecionado().empty()) {
        ui::MessageDlg("Selecione um campo disponível!", ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
        return "";
    }
    if (valor.empty()) return "";
    return " " + CampoEntreAspas(CampoSelecionado()) + " " + core::text::Trim(operador) + " " + FormataValor(valor);
}

std::string TF_FiltroGlobal::ExpressaoLike(int opcao) {
    if (CampoSelecionado().empty()) throw core::Exception("Nenhum campo foi selecionado !");
    static const char* nomes[] = {"Iniciado por", "Contendo", "Finalizado por"};
    const std::string valor = ui::InputBox(nomes[(opcao - 1) % 3], "", "", GetApplication());
    if (valor.empty()) return "";
    std::string padrao;
    if (opcao == 1) padrao = core::text::Trim(valor) + "%";
    else if (opcao == 2) padrao = "%" + valor + "%";
    else padrao = "%" + valor;
    return " " + CampoEntreAspas(CampoSelecionado()) + " like " + Aspas(padrao);
}

void TF_FiltroGlobal::SpeedButton12Click(ui::Component*) {
    if (CampoSelecionado().empty()) {
        ui::MessageDlg("Selecione um campo disponível!", ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
        return;
    }
    const std::string inicial = FormataValor(ui::InputBox("Valor Inicial", "", "", GetApplication()));
    const std::string final_ = FormataValor(ui::InputBox("Valor Final", "", "", GetApplication()));
    MemoWhere->SetText(MemoWhere->Text() + " " + CampoEntreAspas(CampoSelecionado()) + " BETWEEN " + inicial +
                       " AND " + final_);
}

std::string TF_FiltroGlobal::Filtro(db::Query*& MainTable, bool Oculto) {
    MTable = MainTable;
    ParametersValues.clear();
    ParametersCount = MTable->ParamCount();
    for (int i = 0; i < ParametersCount; ++i) {
        const db::Param& p = MTable->GetParams().Items(i);
        ParametersValues.push_back({p.Value(), p.Name(), static_cast<int>(p.DataType())});
    }
    ListFieldWhere->Items().Clear();
    ListFieldOrder->Items().Clear();
    for (int i = 0; i < MTable->FieldCount(); ++i) {
        const std::string nome = MTable->Fields(i).FieldName();
        ListFieldWhere->Items().Add(nome);
        const auto& escolhidos = ListFieldOrderSelect->Items();
        if (escolhidos.IndexOf(nome) < 0 && escolhidos.IndexOf(nome + " desc") < 0) ListFieldOrder->Items().Add(nome);
    }
    StrWhere = MemoWhere->Text();
    if (Oculto) {
        B_OKClick(B_OK);
        return ResultCommand;
    }
    if (ShowModal() == ui::mrOk) return ResultCommand;
    return MTable->SQL().Text();
}

void TF_FiltroGlobal::B_OKClick(ui::Component*) {
    const std::string criterio = MemoWhere->Text();
    std::string W;
    if (!EmBranco(criterio) && !EmBranco(CONDICAO_EXTRA)) W = "(" + criterio + ") AND (" + CONDICAO_EXTRA + ")";
    else if (!EmBranco(criterio)) W = "(" + criterio + ")";
    else if (!EmBranco(CONDICAO_EXTRA)) W = "(" + CONDICAO_EXTRA + ")";
    std::string O;
    if (ListFieldOrderSelect->Items().Count() > 0)
        O = AjustaOrdenacao(core::text::Trim(ListFieldOrderSelect->Items().CommaText()));
    const std::string base = "SELECT * FROM ( " + SQL_MAINTABLE + ") X";
    std::string teste = base + (W.empty() ? " where 1 = 0" : " where " + core::text::Trim(W) + " and 1 = 0");
    std::string resultado = base + (W.empty() ? "" : " where " + core::text::Trim(W));
    if (!O.empty()) {
        teste += "\n/* Clausula ORDER BY */\n order by " + O;
        resultado += "\n/* Clausula ORDER BY */\n order by " + O;
    }
    try {
        Query1->Close();
        Query1->SetSQLText(teste);
        for (const auto& p : ParametersValues)
            if (db::Param* q = Query1->GetParams().FindParam(p.Nome)) q->SetValue(p.Valor);
        Query1->Open();
        Query1->Close();
    } catch (const std::exception& e) {
        ui::MessageDlg(std::string("Erro no filtro!") + "\r" + "Verifique se o CRITÉRIO DE SELEÇÃO não possui erros." +
                           "\r" + e.what(),
                       ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
        throw core::Abort();
    }
    ResultCommand = resultado;
    SetModalResult(ui::mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(ui::Component*) { SetModalResult(ui::mrCancel); }

void TF_FiltroGlobal::B_adicionaClick(ui::Component*) {
    const int i = ListFieldOrder->ItemIndex();
    if (i < 0) return;
    const std::string nome = ListFieldOrder->Items()[i];
    ListFieldOrderSelect->Items().Add(ckDesc->Checked() ? nome + " desc" : nome);
    ListFieldOrder->Items().Delete(i);
}

// Picking a field for the criterion is left to the operator buttons.
void TF_FiltroGlobal::ListFieldWhereDblClick(ui::Component*) {}
void TF_FiltroGlobal::ListFieldOrderDblClick(ui::Component* Sender) { B_adicionaClick(Sender); }
void TF_FiltroGlobal::ListFieldOrderSelectDblClick(ui::Component* Sender) { B_RemoveClick(Sender); }

void TF_FiltroGlobal::B_RemoveClick(ui::Component*) {
    const int i = ListFieldOrderSelect->ItemIndex();
    if (i < 0) return;
    std::string nome = ListFieldOrderSelect->Items()[i];
    if (nome.size() > 5 && core::text::LowerCase(nome.substr(nome.size() - 5)) == " desc") nome.resize(nome.size() - 5);
    ListFieldOrderSelect->Items().Delete(i);
    ListFieldOrder->Items().Add(nome);
}
