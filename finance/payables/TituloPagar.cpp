#include "finance/payables/TituloPagar.h"

#include <cmath>
#include <optional>
#include <utility>

#include "finance/payables/RegrasTituloPagar.h"
#include "finance/payables/TituloPagar.form.h"
#include "finance/payables/TituloPagarDataPagamento.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "framework/JanelaBase.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"

TF_Titulo_Pagar* F_Titulo_Pagar = nullptr;

namespace {

// A refusal of the save or delete rules: the message, then the silent abort.
[[noreturn]] void Recusa(const std::string& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    throw core::Abort();
}

core::Variant Consulta(const std::string& sql, const std::vector<std::pair<std::string, core::Variant>>& params) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
    q.Open();
    return q.IsEmpty() ? core::Variant() : q.Fields(0).Value();
}

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

std::string Valor(const db::Field& f) { return core::text::FormatFloat("###,###,##0.00", f.AsFloat()); }

void FocaSePuder(ui::WinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

constexpr const char* kCamposMonetarios[] = {
    "VALOR",          "VALOR_TITULO",     "VALOR_PAGO", "VALOR_LIQUIDO",    "DESPESAS",
    "ABATIMENTO",     "DESCONTO",         "MULTA",      "MORA_DIARIA",      "JUROS_MULTA",
    "JUROS_MORA",     "DESCONTO_DIARIO",  "VALOR_JUROS", "VALOR_CARTEIRA",  "TAXA_BOLETO",
    "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL", "VALOR_LIQUIDO_DOLAR"};
constexpr int kColunaPagFor = 10;
constexpr const char* kTaxas[] = {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"};

}  // namespace

const ui::HandlerTable& TF_Titulo_Pagar::Handlers() {
    return forms::TituloPagarHandlers<TF_Titulo_Pagar>(nullptr);
}

TF_Titulo_Pagar::TF_Titulo_Pagar(ui::Component* owner) : TF_EntryGrid2(owner) {
    forms::LoadTituloPagar(*this, &Handlers());
    Combo_Empresa->OnCloseUp = [this](ui::Component* s) { Combo_EmpresaCloseUp(s); };
}

TF_Titulo_Pagar::~TF_Titulo_Pagar() = default;

void TF_Titulo_Pagar::DBGrid1DrawColumnCell(ui::Component*, const ui::Rect& Rect, int DataCol, ui::Column*,
                                            ui::GridDrawState State) {
    // Overdue open titles red, open titles blue; settled rows keep the grid's colours.
    ui::GridCanvas& tela = DBGrid1->Canvas();
    ui::Column* pagFor = DBGrid1->ColumnCount() > kColunaPagFor ? DBGrid1->Columns(kColunaPagFor) : nullptr;
    if ((State & ui::gdSelected) && DBGrid1->Focused()) {
        tela.Style.Font.FontColor = ui::clWhite;
        if (pagFor) pagFor->SetAlignment(ui::Alignment::taCenter);
    } else if (Q_TituloPagar->Active() && !Q_TituloPagar->IsEmpty() && Q_TituloPagar->FieldByName("DATA_BAIXA").IsNull()) {
        const db::Field& vencimento = Q_TituloPagar->FieldByName("DATA_VENCIMENTO");
        const bool vencido = !vencimento.IsNull() &&
                             std::floor(vencimento.AsDateTime().Value()) < std::floor(DataServidor().Value());
        tela.Style.Font.FontColor = vencido ? ui::clRed : ui::clBlue;
        if (pagFor) pagFor->SetAlignment(ui::Alignment::taCenter);
    }
    if (DataCol != kColunaPagFor || !Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty()) return;
    // The second picture: the bank has not answered the title's electronic payment yet.
    const bool aguardaRetorno = Q_TituloPagar->FieldByName("RETORNO").AsInteger() != 0;
    tela.Draw(Rect.Left + 14, Rect.Top + 2, aguardaRetorno ? *Image2 : *Image1);
}

void TF_Titulo_Pagar::DBGrid1MouseUp(ui::Component*, ui::MouseButton, ui::ShiftState, int, int) {
    if (DBGrid1->ColumnCount() > kColunaPagFor) DBGrid1->Columns(kColunaPagFor)->SetWidth(40);
}

void TF_Titulo_Pagar::FormCreate(ui::Component* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    F_Titulo_Pagar_Detalhe = ui::Create<TF_Titulo_Pagar_Detalhe>(this);
    ui::Create<TF_Titulo_Pagar_DataPagamento>(this);
    MainTable = Q_TituloPagar;
    F_Titulo_Pagar_Detalhe->MainTable = Q_TituloPagar;
    v_origem = "O";
    sql_titulo_pagar = Q_TituloPagar->SQL().Text();
    Q_BloqueiaAlteracaoTitulo->Close();
    Q_BloqueiaAlteracaoTitulo->ParamByName("CODIGO_EMPRESA").SetValue(RetornaEmpresa());
    Q_BloqueiaAlteracaoTitulo->Open();
}

void TF_Titulo_Pagar::FormDestroy(ui::Component* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    if (F_Titulo_Pagar_Detalhe) {
        F_Titulo_Pagar_Detalhe->Free();
        F_Titulo_Pagar_Detalhe = nullptr;
    }
}

void TF_Titulo_Pagar::FormShow(ui::Component* Sender) {
    Q_Empresa->Close();
    Q_Empresa->Open();
    Combo_Empresa->SetKeyValue(core::Variant(0));
    ComboBox1->SetItemIndex(0);
    ComboBox2->SetItemIndex(0);
    B_Pesquisa->Click();
    B_Recibo->SetVisible(Numero(RetornaConfig("Recibo_Titulo_Pagar")) == 1);
    titulo = false;
    utiliza_devolucao = 0;
    v_origem = "T";
    TF_EntryGrid2::FormShow(Sender);
}

void TF_Titulo_Pagar::FormKeyPress(ui::Component* Sender, ui::Char& Key) {
    // In the grid Enter walks its columns, back to the first after the last.
    if (Key == U'\r' && ActiveControl() == DBGrid1) {
        RegraEnter(*this, Key, EnterNaGrade::ProximaColuna, EnterNoMemo::ProximoControle);
        return;
    }
    TF_EntryGrid2::FormKeyPress(Sender, Key);
}

void TF_Titulo_Pagar::AbreTitulos(bool repoeSql) {
    std::optional<ui::ScopedCursor> cursor;
    if (ui::Application* app = GetApplication()) cursor.emplace(app->GetScreen(), ui::crHourGlass);
    Q_TituloPagar->Close();
    if (repoeSql) Q_TituloPagar->SQL().SetText(sql_titulo_pagar);
    const core::Variant empresa = Combo_Empresa->KeyValue().IsNull() ? core::Variant(0) : Combo_Empresa->KeyValue();
    Q_TituloPagar->ParamByName("EMPRESA").SetValue(empresa);
    Q_TituloPagar->ParamByName("USUARIO").SetAsString(RetornaUsuario());
    Q_TituloPagar->ParamByName("CHAVE").SetValue(core::Variant(tituloInicial));
    tituloInicial = 0;
    Q_TituloPagar->ParamByName("ABERTO").SetAsString(CheckBox1->Checked() ? "S" : "N");
    Q_TituloPagar->ParamByName("LIQUIDADO").SetAsString(CheckBox2->Checked() ? "S" : "N");
    Q_TituloPagar->ParamByName("VENCIDO").SetAsString(CheckBox3->Checked() ? "S" : "N");
    if (repoeSql) Q_TituloPagar->ParamByName("RETORNO_PAGFOR").SetValue(core::Variant(CheckBox4->Checked() ? 1 : 0));
    Q_TituloPagar->Open();
}

void TF_Titulo_Pagar::B_PesquisaClick(ui::Component*) { AbreTitulos(true); }

void TF_Titulo_Pagar::Combo_EmpresaCloseUp(ui::Component*) { AbreTitulos(false); }

void TF_Titulo_Pagar::CheckBox4Click(ui::Component*) {
    if (!CheckBox4->Checked()) return;
    // Clearing "Liquidados" here is not the person's click on it: PagFor stays checked.
    ajustandoPagFor_ = true;
    CheckBox1->SetChecked(true);
    CheckBox3->SetChecked(true);
    CheckBox2->SetChecked(false);
    ajustandoPagFor_ = false;
}

void TF_Titulo_Pagar::CheckBox2Click(ui::Component*) {
    if (!ajustandoPagFor_) CheckBox4->SetChecked(false);
}

void TF_Titulo_Pagar::ComboBox1Change(ui::Component*) {
    ComboBox2->Items().SetCommaText(OperadoresPesquisa(ComboBox1->ItemIndex()));
    ComboBox2->SetItemIndex(0);
}

void TF_Titulo_Pagar::B_NovoClick(ui::Component*) {
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(true);
    F_Titulo_Pagar_Detalhe->NovoRegistro(MainTable);
}

std::string TF_Titulo_Pagar::TextoAuditoria(bool exclusao) {
    const db::Query& q = *Q_TituloPagar;
    std::string t = exclusao ? "Número: " + q.FieldByName("NUMERO_TITULO").AsString()
                             : "Chave: " + q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString();
    t += "; Emissao: " + q.FieldByName("DATA_EMISSAO").AsString();
    t += "; Vencimento: " + q.FieldByName("DATA_VENCIMENTO").AsString();
    t += "; Valor: " + Valor(q.FieldByName("VALOR"));
    t += "; Baixa: " + q.FieldByName("DATA_BAIXA").AsString();
    t += "; Valor Pago: " + Valor(q.FieldByName("VALOR_PAGO"));
    if (!exclusao) t += "; Local de cobrança: " + q.FieldByName("CODIGO_EMPRESA_LOCAL").AsString();
    return t;
}

void TF_Titulo_Pagar::B_AlteraClick(ui::Component*) {
    if (!Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty()) return;
    Q_BloqueiaAlteracaoTitulo->Close();
    Q_BloqueiaAlteracaoTitulo->ParamByName("CODIGO_EMPRESA").SetValue(Q_TituloPagar->FieldByName("CODIGO_EMPRESA").Value());
    Q_BloqueiaAlteracaoTitulo->Open();
    const bool semAprovacao = Numero(Q_TituloPagar->FieldByName("EXISTE_APROVACAO").Value()) == 0 &&
                              Numero(Q_TituloPagar->FieldByName("EXISTE_VISTO").Value()) == 0;
    const bool alteraAprovado = !Q_BloqueiaAlteracaoTitulo->IsEmpty() &&
                                Numero(Q_BloqueiaAlteracaoTitulo->FieldByName("ALTERA_TITULO_PAGAR").Value()) != 0;
    if (semAprovacao || alteraAprovado) {
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
        Log_Orvex = TextoAuditoria(false);
        F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(false);
        F_Titulo_Pagar_Detalhe->gravou = false;
        F_Titulo_Pagar_Detalhe->AlteraRegistro(MainTable);
        // Written once the save committed, outside its transaction (the block commits).
        if (F_Titulo_Pagar_Detalhe->gravou) Registra_Log_Orvex(Log_Orvex, "ALTERAR", Name());
    } else {
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = false;
        F_Titulo_Pagar_Detalhe->MainTable = MainTable;
        F_Titulo_Pagar_Detalhe->ShowModal();
    }
}

void TF_Titulo_Pagar::B_ExcluiClick(ui::Component*) {
    if (!Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty()) return;
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    Log_Orvex = TextoAuditoria(true);
    excluiu_ = false;
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(MainTable);
    if (excluiu_ && !Q_TituloPagar->UpdatesPending()) Registra_Log_Orvex(Log_Orvex, "EXCLUIR", Name());
}

void TF_Titulo_Pagar::Registra_Log_Orvex(std::string& Log, const std::string& Acao, const std::string& Janela) {
    if (Numero(RetornaConfig("ativa_log_auditoria")) != 0) return;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "BEGIN\n"
        "  INSERT INTO ORVEX.LOG_ORVEX (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
        "  VALUES (USER, SYSDATE, :FORM, :ACAO, :TEXTO);\n"
        "  COMMIT;\n"
        "EXCEPTION WHEN OTHERS THEN NULL;\n"
        "END;");
    q.ParamByName("FORM").SetAsString(Janela);
    q.ParamByName("ACAO").SetAsString(Acao);
    q.ParamByName("TEXTO").SetAsString(Log);
    q.ExecSQL();
    Log.clear();
}

bool TF_Titulo_Pagar::SomenteTitulosProprios() {
    const core::Variant v =
        Consulta("SELECT visualizar_titulo_pagar FROM ORVEX_RH.funcionario WHERE username = trim(user)", {});
    return !v.IsNull() && v.AsFloat() == 0;
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(db::DataSet&) {
    db::Query& q = *Q_TituloPagar;
    AtivaTrechoSQL(q, TodosTrechosTituloPagar(), false);
    q.ParamByName("HOJE").SetValue(core::Variant(DataServidor().DateOf()));
    q.ParamByName("USUARIO").SetAsString(core::text::Trim(RetornaUsuario()));
    if (SomenteTitulosProprios()) AtivaTrechoSQL(q, {"CRITERIO-U"}, true);
    AtivaTrechoSQL(q, {"CRITERIO-U2"}, true);
    if (Numero(q.ParamByName("EMPRESA").Value()) != 0) AtivaTrechoSQL(q, {"CRITERIO-E"}, true);
    if (Numero(q.ParamByName("RETORNO_PAGFOR").Value()) == 1) AtivaTrechoSQL(q, {"CRITERIO-R"}, true);
    if (Numero(q.ParamByName("CHAVE").Value()) != 0) {
        AtivaTrechoSQL(q, {"CRITERIO-01"}, true);
    } else {
        AtivaTrechoSQL(q,
                       TrechosSituacao(q.ParamByName("ABERTO").Value().AsString(),
                                       q.ParamByName("LIQUIDADO").Value().AsString(),
                                       q.ParamByName("VENCIDO").Value().AsString()),
                       true);
    }
    // Search values of the pieces left off are echoed back as Null.
    db::Params& ps = q.GetParams();
    for (int i = 0; i < ps.Count(); ++i)
        if (!ps[i].Bound()) ps[i].SetValue(core::Variant());
    const std::string texto = Word_Search->Text();
    if (texto.empty()) return;
    const int n = std::max(0, ComboBox1->ItemIndex());
    const std::string trecho = std::string("CRITERIO-") + (n < 10 ? "0" : "") + std::to_string(n);
    AtivaTrechoSQL(q, {trecho}, true);
    const std::string operador = ComboBox2->ItemIndex() >= 0 ? ComboBox2->Items()[ComboBox2->ItemIndex()] : "=";
    for (int i = 0; i < q.SQL().Count(); ++i)
        if (q.SQL()[i].find("/*" + trecho + "(I)*/") != std::string::npos)
            q.SQL().SetStrings(i, AjustaOperadorCriterio(q.SQL()[i], operador));
    const TCaixaPesquisa caixa = RadioMaiuscula->Checked()   ? TCaixaPesquisa::Maiusculas
                                 : RadioMinuscula->Checked() ? TCaixaPesquisa::Minusculas
                                                             : TCaixaPesquisa::Identico;
    const std::string valor = TextoPesquisa(texto, caixa, operador);
    static const char* const parametros[] = {"NUMERO_TITULO", "CHAVE",       "CODIGO_ESPECIE", "NUMERO_TITULO_BANCO",
                                             "FAVORECIDO",    "NOME_FANTASIA", "DATA_EMISSAO", "DATA_VENCIMENTO",
                                             "DATA_BAIXA",    "VALOR",       "CODIGO_FORNECEDOR"};
    db::Param& p = q.ParamByName(parametros[std::min(n, 10)]);
    if (n == 1 || n == 9) p.SetAsFloat(core::text::StrToFloat(valor));
    else if (n >= 6 && n <= 8) p.SetValue(core::Variant(core::text::StrToDate(valor)));
    else p.SetAsString(valor);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(db::DataSet& d) {
    for (const char* c : kCamposMonetarios)
        if (db::Field* f = d.FindField(c)) f->SetDisplayFormat(",0.00");
    for (const char* c : kTaxas)
        if (db::Field* f = d.FindField(c)) f->SetDisplayFormat(",0.0000");
    for (const char* c : {"DATA_VISTO", "DATA_APROVACAO"})
        if (db::Field* f = d.FindField(c)) f->SetDisplayFormat("dd/mm/yyyy hh:nn:ss");
}

void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(db::DataSet& d) {
    auto campo = [&d](const char* nome) -> db::Field& { return d.FieldByName(nome); };
    campo("SEQUENCIAL_TITULO_PAGAR")
        .SetValue(Consulta("SELECT /*PRG #4043*/ ORVEX_FIN.SQ_TITULO_PAGAR.NEXTVAL SEQUENCIAL FROM DUAL", {}));
    const core::Variant sessao = RetornaEmpresa();
    core::Variant empresa = sessao;
    if (Q_Empresa->Active() && !Q_Empresa->IsEmpty() && Numero(Q_Empresa->FieldByName("CODIGO_EMPRESA").Value()) != 0)
        empresa = Q_Empresa->FieldByName("CODIGO_EMPRESA").Value();
    const std::string nomeEmpresa = "SELECT RAZAO_SOCIAL FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E";
    campo("CODIGO_EMPRESA").SetValue(empresa);
    campo("RAZAO_SOCIAL_EMPRESA").SetValue(Consulta(nomeEmpresa, {{"E", empresa}}));
    core::Variant local = Consulta(
        "SELECT /*PRG #4043*/ CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM ORVEX_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
        {{"E", sessao}});
    if (local.IsNull()) local = sessao;
    campo("CODIGO_EMPRESA_LOCAL").SetValue(local);
    campo("RAZAO_SOCIAL_LOCAL").SetValue(Consulta(nomeEmpresa, {{"E", local}}));
    campo("CODIGO_USUARIO").SetValue(core::Variant(RetornaCodigoUsuario()));
    campo("ORIGEM").SetAsString("D");
    campo("USUARIO_CRIACAO").SetAsString(RetornaUsuario());
    campo("MODALIDADE_PAGAMENTO").SetAsString("00");
    for (const char* c : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
                          "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA",
                          "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
        campo(c).SetAsFloat(0);
    campo("TIPO_DESCONTO").SetAsString("P");
    campo("DESC_TIPO_DESCONTO").SetAsString("%");
    // DUP first, then TIT, then any other species the user may give.
    db::Query especie;
    especie.SetDatabaseName("Data_Base");
    especie.SQL().SetText(
        "SELECT /*PRG #4043*/ E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE FROM ORVEX_FIN.ESPECIE_TITULO E\n"
        " WHERE EXISTS (SELECT 1 FROM ORVEX_FIN.ESPECIE_TITULO_USUARIO U\n"
        "                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :USUARIO)\n"
        " ORDER BY DECODE(E.CODIGO_ESPECIE, 'DUP', 0, 'TIT', 1, 2), E.SEQUENCIAL_ESPECIE_TITULO");
    especie.ParamByName("USUARIO").SetAsString(core::text::UpperCase(core::text::Trim(RetornaUsuario())));
    especie.Open();
    if (especie.IsEmpty()) {
        campo("SEQUENCIAL_ESPECIE_TITULO").SetAsFloat(0);
        campo("CODIGO_ESPECIE").Clear();
        campo("DESCRICAO_ESPECIE_TITULO").Clear();
    } else {
        campo("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie.Fields(0).Value());
        campo("CODIGO_ESPECIE").SetValue(especie.Fields(1).Value());
        campo("DESCRICAO_ESPECIE_TITULO")
            .SetValue(Consulta("SELECT /*PRG #4043*/ descricao FROM ORVEX_FIN.ESPECIE_TITULO where codigo_especie = :especie",
                               {{"especie", especie.Fields(1).Value()}}));
    }
    db::Query indice;
    indice.SetDatabaseName("Data_Base");
    indice.SQL().SetText(
        "SELECT E.CODIGO_INDICE, I.DESCRICAO FROM ORVEX_FIS.EMPRESA E, ORVEX_FIN.INDICE I\n"
        " WHERE E.CODIGO_EMPRESA = :E AND I.CODIGO_INDICE = E.CODIGO_INDICE");
    indice.ParamByName("E").SetValue(empresa);
    indice.Open();
    campo("CODIGO_INDICE").SetValue(indice.IsEmpty() ? core::Variant() : indice.Fields(0).Value());
    campo("DESCRICAO_INDICE").SetValue(indice.IsEmpty() ? core::Variant() : indice.Fields(1).Value());
    const std::string formato = campo("VALOR").DisplayFormat();
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"}) campo(c).SetDisplayFormat(formato);
    campo("DATA_EMISSAO").SetValue(core::Variant(core::Clock::Today()));
}

void TF_Titulo_Pagar::Q_TituloPagarBeforePost(db::DataSet& d) {
    auto campo = [&d](const char* nome) -> db::Field& { return d.FieldByName(nome); };
    TF_Titulo_Pagar_Detalhe* editor = F_Titulo_Pagar_Detalhe;
    const char* kEspecieNegada = "Espécie de título não permitida para o usuário! Por favor, verifique!";
    if (campo("MODALIDADE_PAGAMENTO").IsNull()) campo("MODALIDADE_PAGAMENTO").SetAsString("00");
    if (campo("RAZAO_SOCIAL_FORNECEDOR").IsNull()) Recusa("Fornecedor inexistente ou inativo!", ui::MsgDlgType::mtError);
    // a title without its value, or with a negative amount, would be paid wrong
    if (campo("VALOR").IsNull()) {
        if (editor) FocaSePuder(editor->DBEdit7);
        Recusa("Valor deve ser digitado !", ui::MsgDlgType::mtError);
    }
    for (const auto& [coluna, nome] : {std::pair{"VALOR", "Valor"}, std::pair{"MULTA", "Multa"},
                                       std::pair{"MORA_DIARIA", "Mora Diária"}})
        if (!campo(coluna).IsNull() && campo(coluna).AsFloat() < 0)
            Recusa(std::string("O campo ") + nome + " não pode ser negativo!", ui::MsgDlgType::mtError);
    // An unknown species code is refused as a species the user may not give.
    const core::Variant especie = Consulta(
        "SELECT SEQUENCIAL_ESPECIE_TITULO FROM ORVEX_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :C",
        {{"C", campo("CODIGO_ESPECIE").Value()}});
    if (especie.IsNull()) {
        if (editor) FocaSePuder(editor->DBEdit15);
        Recusa(kEspecieNegada, ui::MsgDlgType::mtError);
    }
    campo("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie);
    campo("FAVORECIDO").SetValue(Consulta("SELECT SUBSTR(ORVEX_FIN.DESCRICAO_TITULO(:SEQUENCIAL_TITULO_PAGAR),0,40) FROM DUAL",
                                          {{"SEQUENCIAL_TITULO_PAGAR", campo("SEQUENCIAL_TITULO_PAGAR").Value()}}));
    if (campo("ORIGEM").AsString() == "C") {
        const std::string documento = core::text::Trim(campo("DOCUMENTO").AsString());
        double matricula = 0;
        const bool numerico = !documento.empty() && core::text::TryStrToFloat(documento, matricula) &&
                              matricula == std::floor(matricula);
        if (!numerico || Consulta("SELECT COUNT(*) FROM ORVEX_ACAD.MATRICULA M, ORVEX_ACAD.SERIE S, ORVEX_ACAD.CURSO C\n"
                                  " WHERE M.ID_MATRICULA = :M AND S.ID_SERIE = M.ID_SERIE AND C.ID_CURSO = S.ID_CURSO\n"
                                  "   AND C.CODIGO_EMPRESA = :E",
                                  {{"M", matricula}, {"E", campo("CODIGO_EMPRESA").Value()}})
                                     .AsFloat() == 0)
            Recusa("A matrícula informada não pertence a mesma empresa do título!", ui::MsgDlgType::mtError);
    }
    db::Query fornecedor;
    fornecedor.SetDatabaseName("Data_Base");
    fornecedor.SQL().SetText("SELECT SITUACAO, ID_ENTIDADE FROM ORVEX_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F");
    fornecedor.ParamByName("F").SetValue(campo("CODIGO_FORNECEDOR").Value());
    fornecedor.Open();
    if (!fornecedor.IsEmpty()) {
        if (fornecedor.Fields(0).AsString() == "I")
            Recusa("ATENÇÃO: Este fornecedor está inativo !", ui::MsgDlgType::mtError);
        if (!fornecedor.Fields(1).IsNull() && EntidadeAtiva(fornecedor.Fields(1).AsFloat()) == 0)
            Recusa("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                   ui::MsgDlgType::mtError);
    }
    if (campo("ORIGEM").AsString() == "T" && Numero(campo("CONTRATO_CAMBIO").Value()) == 0) {
        if (campo("ID_CONTRATO").IsNull()) Recusa("É necessário informar o contrato !", ui::MsgDlgType::mtWarning);
        const core::Variant contrato = Consulta(
            "SELECT COUNT(*) FROM ORVEX_FIN.CONTRATO C, ORVEX_FIN.TIPO_CONTRATO T\n"
            " WHERE C.ID_CONTRATO = :C AND T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO AND T.TIPO IN ('FO', 'DP', 'CG')\n"
            "   AND NVL(C.CODIGO_FORNECEDOR, :F) = :F",
            {{"C", campo("ID_CONTRATO").Value()}, {"F", campo("CODIGO_FORNECEDOR").Value()}});
        if (contrato.AsFloat() == 0) Recusa("Este contrato não pertence a este fornecedor !", ui::MsgDlgType::mtWarning);
    }
    Q_Ocorrencias->Close();
    Q_Ocorrencias->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
    Q_Ocorrencias->Open();
    campo("ABATIMENTO").SetAsFloat(Numero(Q_Ocorrencias->Fields(0).Value()));
    auto permitida = [this](const core::Variant& empresa) {
        Q_ValidaEmpresa->Close();
        Q_ValidaEmpresa->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
        Q_ValidaEmpresa->Open();
        return !Q_ValidaEmpresa->IsEmpty();
    };
    if (!permitida(campo("CODIGO_EMPRESA").Value()))
        Recusa("Empresa não permitida para este usuário! ", ui::MsgDlgType::mtError);
    if (!permitida(campo("CODIGO_EMPRESA_LOCAL").Value()))
        Recusa("Local de Cobrança não permitido para este usuário! ", ui::MsgDlgType::mtError);
    if (Numero(campo("DESCONTO").Value()) != 0 && campo("DATA_DESCONTO").IsNull()) {
        if (editor) FocaSePuder(editor->DBDateEdit4);
        Recusa("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, "
               "verifique!",
               ui::MsgDlgType::mtError);
    }
    const core::Variant permitidaUsuario = Consulta(
        "SELECT COUNT(*) FROM ORVEX_FIN.ESPECIE_TITULO_USUARIO WHERE ID_ESPECIE_TITULO = :E AND USUARIO = :U",
        {{"E", especie}, {"U", core::text::UpperCase(core::text::Trim(RetornaUsuario()))}});
    if (permitidaUsuario.AsFloat() == 0) {
        if (editor) FocaSePuder(editor->DBEdit15);
        Recusa(kEspecieNegada, ui::MsgDlgType::mtError);
    }
    AtualizaTipoDesconto();
    if (!ValidaDataEmissao(d)) throw core::Abort();
    if (Numero(campo("CODIGO_FAVORECIDO").Value()) <= 0) {
        campo("ID_CONTA_CORRENTE_ENTIDADE").Clear();
        return;
    }
    campo("ID_CONTA_CORRENTE_ENTIDADE")
        .SetValue(Consulta("SELECT MIN(CCE.ID_CONTA_CORRENTE_ENTIDADE) FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE CCE,\n"
                           "       ORVEX_MAT.FORNECEDOR F, ORVEX_MAT.FORNECEDOR FAV\n"
                           " WHERE F.CODIGO_FORNECEDOR = :F AND FAV.CODIGO_FORNECEDOR = :FAV\n"
                           "   AND CCE.ID_ENTIDADE = F.ID_ENTIDADE AND CCE.ID_ENTIDADE_FAVORECIDO = FAV.ID_ENTIDADE",
                           {{"F", campo("CODIGO_FORNECEDOR").Value()}, {"FAV", campo("CODIGO_FAVORECIDO").Value()}}));
    if (d.State() == db::DataSetState::Edit &&
        Numero(campo("CODIGO_FAVORECIDO").Value()) != Numero(campo("CODIGO_FAVORECIDO").OldValue())) {
        const core::Variant situacao =
            Consulta("SELECT SITUACAO_APROVACAO FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                     {{"K", campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
        if (situacao.AsString() == "A")
            Recusa("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo "
                   "de aprovação!",
                   ui::MsgDlgType::mtError);
    }
}

void TF_Titulo_Pagar::AtualizaTipoDesconto() {
    db::Query& q = *Q_TituloPagar;
    q.FieldByName("TIPO_DESCONTO").SetAsString(q.FieldByName("DESC_TIPO_DESCONTO").AsString() == "%" ? "P" : "V");
}

int TF_Titulo_Pagar::DiasEmissaoTituloAvulso() {
    const core::Variant v = Consulta(
        "SELECT C.VALOR_N FROM ORVEX_FIS.PARAMETRO_CONTABIL C WHERE C.NOME = 'p$dias_emissao_titulo_avulso'", {});
    return v.IsNull() ? 0 : static_cast<int>(v.AsFloat());
}

bool TF_Titulo_Pagar::habilitarDataEmissao(db::DataSet& DataSet) {
    return DataSet.State() == db::DataSetState::Insert && DataSet.FieldByName("ORIGEM").AsString().rfind('D', 0) == 0 &&
           DiasEmissaoTituloAvulso() > 0;
}

bool TF_Titulo_Pagar::ValidaDataEmissao(db::DataSet& DataSet) {
    if (!habilitarDataEmissao(DataSet)) return true;
    const double hoje = core::Clock::Today().Value();
    const double limite = hoje - DiasEmissaoTituloAvulso();
    const db::Field& emissao = DataSet.FieldByName("DATA_EMISSAO");
    const double dia = emissao.IsNull() ? -1e9 : std::floor(emissao.AsDateTime().Value());
    if (dia >= limite && dia <= hoje) {
        if (F_Titulo_Pagar_Detalhe) {
            F_Titulo_Pagar_Detalhe->DBDateEdit1->SetEnabled(false);
            F_Titulo_Pagar_Detalhe->DBDateEdit1->SetColor(ui::clBtnFace);
        }
        return true;
    }
    const std::string texto = "Data de Emissão não permitida!\r Informe uma data entre " +
                              core::text::FormatDateTime("dd/mm/yyyy", core::DateTime(limite)) + " e " +
                              core::text::FormatDateTime("dd/mm/yyyy", core::DateTime(hoje));
    if (ui::Application* app = GetApplication()) app->MessageBox(texto, "Atenção", ui::MB_ICONWARNING);
    else ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK);
    return false;
}

void TF_Titulo_Pagar::RegraEscolhaOrigem() {
    TF_Titulo_Pagar_Detalhe* e = F_Titulo_Pagar_Detalhe;
    if (!e) return;
    const bool conversao = Q_TituloPagar->FieldByName("ORIGEM").AsString() == "O";
    if (conversao) e->RG_Origem->SetEnabled(false);
    else e->HabilitaBotaoOrigem(e->IndiceOrigem("O"), false);
    e->HabilitaBotaoOrigem(e->IndiceOrigem("L"), false);
    e->HabilitaBotaoOrigem(e->IndiceOrigem("A"), e->AdiantamentoFornecedorDetalhe);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterPost(db::DataSet& d) {
    TF_Titulo_Pagar_Detalhe* e = F_Titulo_Pagar_Detalhe;
    if (!e) return;
    e->GeraCustoTituloPagar();
    if (Numero(RetornaConfig("utiliza_replicacao_dados")) == 1 && !d.FieldByName("CODIGO_EMPRESA").IsNull()) {
        e->DBEdit20->SetReadOnly(true);
        e->DBEdit20->SetColor(ui::clBtnFace);
        e->b_Empresa->SetEnabled(false);
    }
    RegraEscolhaOrigem();
    e->desabilita_origem_avulso();
}

void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(db::DataSet& d) {
    d.FieldByName("VALOR_LIQUIDO").SetDisplayFormat("##,###,##0.00");
    RegraEscolhaOrigem();
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT SITUACAO_APROVACAO, DECODE(SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado',\n"
        "       'R', 'Não Aprovado') SITUACAO, DATA_VENCIMENTO\n"
        "  FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K");
    q.ParamByName("K").SetValue(d.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
    q.Open();
    if (q.IsEmpty()) return;
    d.FieldByName("SITUACAO_APROVACAO").SetValue(q.Fields(0).Value());
    d.FieldByName("SITUACAO").SetValue(q.Fields(1).Value());
    if (q.Fields(2).Value() != d.FieldByName("DATA_VENCIMENTO").Value())
        d.FieldByName("DATA_VENCIMENTO").SetValue(q.Fields(2).Value());
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete(db::DataSet& d) {
    const std::string origem = d.FieldByName("ORIGEM").AsString();
    if (v_origem != "O" && (origem == "M" || origem == "T" || origem == "A" || origem == "O"))
        Recusa("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão "
               "por suas respectivas Telas!",
               ui::MsgDlgType::mtInformation);
    if (Numero(RetornaConfig("APROVACAO_PAGAMENTO")) == 1) {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(
            "SELECT NVL(SUM(DECODE(TIPO, 'A', 1, 0)), 0), NVL(SUM(DECODE(TIPO, 'V', 1, 0)), 0),\n"
            "       NVL(SUM(DECODE(TIPO, 'R', 1, 0)), 0)\n"
            "  FROM ORVEX_FIN.TITULO_PAGAR_APROVACAO WHERE SEQUENCIAL_TITULO_PAGAR = :K");
        q.ParamByName("K").SetValue(d.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
        q.Open();
        static const char* const recusas[] = {"Atenção! Não é permitido excluir um título já aprovado!",
                                              "Atenção! Não é permitido excluir um título já vistado!",
                                              "Atenção! Não é permitido excluir um título reprovado!"};
        for (int i = 0; i < 3; ++i)
            if (Numero(q.Fields(i).Value()) > 0) Recusa(recusas[i], ui::MsgDlgType::mtInformation);
    }
    excluiu_ = true;
}
