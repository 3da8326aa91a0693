#include "framework/FiltroGlobal.h"

#include <cstdio>

#include "framework/JanelaBase.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace {

std::string Aspas(const std::string& v) {
    std::string r = "'";
    for (char c : v) {
        r += c;
        if (c == '\'') r += '\'';
    }
    return r + "'";
}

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

TF_FiltroGlobal::TF_FiltroGlobal(ui::Component* owner) : ui::Form(owner) {
    SetName("F_FiltroGlobal");
    SetCaption("Filtro");
    SetBorderStyle(ui::BorderStyle::bsDialog);
    SetPosition(ui::Position::poScreenCenter);
    BarraFerramentas b = CriaBarraFerramentas(*this, 67, 26);
    B_OK = CriaBotao(*this, b.ToolBar1, "B_OK", "&OK", "");
    B_OK->OnClick = [this](ui::Component* s) { B_OKClick(s); };
    B_Cancela = CriaBotao(*this, b.ToolBar1, "B_Cancela", "&Cancela", "");
    B_Cancela->OnClick = [this](ui::Component* s) { B_CancelaClick(s); };
    Query1 = new db::Query();
    Query1->SetDatabaseName("Data_Base");
    auto lista = [&](const char* nome, bool ordenada) {
        auto* l = ui::Create<ui::ListBox>(this);
        l->SetName(nome);
        l->SetParent(this);
        l->SetSorted(ordenada);
        return l;
    };
    ListFieldWhere = lista("ListFieldWhere", true);
    MemoWhere = ui::Create<ui::Memo>(this);
    MemoWhere->SetName("MemoWhere");
    MemoWhere->SetParent(this);
    ListFieldOrder = lista("ListFieldOrder", true);
    ListFieldOrderSelect = lista("ListFieldOrderSelect", false);
    ListFieldWhere->OnDblClick = [this](ui::Component* s) { ListFieldWhereDblClick(s); };
    ListFieldOrder->OnDblClick = [this](ui::Component* s) { ListFieldOrderDblClick(s); };
    ListFieldOrderSelect->OnDblClick = [this](ui::Component* s) { ListFieldOrderSelectDblClick(s); };
    ckDesc = ui::Create<ui::CheckBox>(this);
    ckDesc->SetName("ckDesc");
    ckDesc->SetParent(this);
    ckDesc->SetCaption("Decrescente");

    struct Comparacao {
        const char* nome;
        const char* caption;
        const char* hint;
        const char* titulo;
        const char* operador;
    };
    // The operators are one or two signs: narrow buttons keep the whole bar inside the screen.
    constexpr int kLarguraOperador = 30;
    for (const Comparacao& c : {Comparacao{"SpeedButton3", "=", "Igual", "Valor igual a", "="},
                                Comparacao{"SpeedButton6", "<>", "Diferente", "Diferente de", "<>"},
                                Comparacao{"SpeedButton14", "<", "Menor", "Menor que", "<"},
                                Comparacao{"SpeedButton16", ">", "Maior", "Maior que", ">"},
                                Comparacao{"SpeedButton13", "<=", "Menor ou Igual", "Menor ou igual a", "<="},
                                Comparacao{"SpeedButton15", ">=", "Maior ou Igual", "Maior ou igual a", ">="}}) {
        auto* botao = CriaBotao(*this, b.ToolBar1, c.nome, c.caption, c.hint);
        botao->SetWidth(kLarguraOperador);
        const std::string titulo = c.titulo, operador = c.operador;
        botao->OnClick = [this, titulo, operador](ui::Component*) {
            MemoWhere->SetText(MemoWhere->Text() + Expressao(titulo, operador));
        };
    }
    struct Texto {
        const char* nome;
        const char* caption;
        const char* hint;
        const char* texto;
    };
    for (const Texto& t : {Texto{"SpeedButton9", "E", "", " AND "}, Texto{"SpeedButton8", "OU", "", " OR "},
                           Texto{"SpeedButton4", "(", "Abre Parênteses", " ( "},
                           Texto{"SpeedButton5", ")", "Fecha Parênteses", " ) "}}) {
        auto* botao = CriaBotao(*this, b.ToolBar1, t.nome, t.caption, t.hint);
        botao->SetWidth(kLarguraOperador);
        const std::string texto = t.texto;
        botao->OnClick = [this, texto](ui::Component*) { MemoWhere->SetText(MemoWhere->Text() + texto); };
    }
    const std::pair<const char*, const char*> padroes[] = {
        {"SpeedButton7", "Iniciado por"}, {"SpeedButton11", "Contendo"}, {"SpeedButton10", "Finalizado por"}};
    for (int i = 0; i < 3; ++i) {
        auto* botao = CriaBotao(*this, b.ToolBar1, padroes[i].first, padroes[i].second, "");
        botao->OnClick = [this, i](ui::Component*) { MemoWhere->SetText(MemoWhere->Text() + ExpressaoLike(i + 1)); };
    }
    auto* periodo = CriaBotao(*this, b.ToolBar1, "SpeedButton12", "Período", "");
    periodo->OnClick = [this](ui::Component* s) { SpeedButton12Click(s); };
    auto* limpar = CriaBotao(*this, b.ToolBar1, "SpeedButton1", "&Limpar", "");
    limpar->OnClick = [this](ui::Component*) { MemoWhere->SetText(""); };
    auto* restaurar = CriaBotao(*this, b.ToolBar1, "SpeedButton2", "&Restaurar", "");
    restaurar->OnClick = [this](ui::Component*) { MemoWhere->SetText(StrWhere); };
    auto* adiciona = CriaBotao(*this, b.ToolBar1, "B_adiciona", "&Adiciona >>", "");
    adiciona->OnClick = [this](ui::Component* s) { B_adicionaClick(s); };
    auto* remove = CriaBotao(*this, b.ToolBar1, "B_Remove", "<< &Remove", "");
    remove->OnClick = [this](ui::Component* s) { B_RemoveClick(s); };
}

TF_FiltroGlobal::~TF_FiltroGlobal() { delete Query1; }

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
        core::DateTime d;
        if (!core::text::TryStrToDate(valor, d, fs)) {
            ui::MessageDlg("Data Inválida!\n\rEstilo válido : DD/MM/AAAA", ui::MsgDlgType::mtError, ui::mbOK,
                           GetApplication());
            throw core::Abort();
        }
        return "TO_DATE('" + core::text::FormatDateTime("dd/mm/yyyy", d, fs) + "', 'DD-MM-YYYY')";
    }
    double n = 0;
    // Not a number: a quoted literal that the number column refuses, so the filter's test
    // fails instead of the typed text becoming part of the statement.
    if (!core::text::TryStrToFloat(valor, n, fs)) return Aspas(valor);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", n);
    return buf;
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
