#include "finance/payables/TituloPagarCusto.h"

#include "finance/payables/ConsultasPagar.h"
#include "finance/payables/ListaTitulosPagar.h"
#include "finance/payables/TituloPagarCusto.form.h"
#include "finance/payables/TituloEmEdicao.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "framework/PesquisaParametros.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;

namespace {

void Foca(ui::WinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

// The commitments and cost objects the session user may charge at the company.
const char* const kSqlEmpenhos =
    "SELECT /*PRG #4044*/ DISTINCT P.DESCRICAO \"Descrição\", P.CODIGO_EMPENHO \"Código Empenho\""
    "  FROM ORVEX_GER.EMPENHO P, ORVEX_GER.GRUPO_EMPENHO G, ORVEX_GER.EMPENHO_CONTA C,"
    "       ORVEX_GER.OBJETO_CUSTO_FUNCIONARIO O, ORVEX_RH.FUNCIONARIO F"
    " WHERE G.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')"
    "   AND P.ATIVO = 1 AND P.TIPO_EMPENHO_FINANCEIRO = 1"
    "   AND C.CODIGO_EMPENHO = P.CODIGO_EMPENHO AND C.CODIGO_EMPRESA = :EMPRESA"
    "   AND O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO AND O.CODIGO_FUNCIONARIO = F.CODIGO_FUNCIONARIO"
    "   AND F.USERNAME = USER";
const char* const kSqlObjetos =
    "SELECT /*PRG #4044*/ DISTINCT OC.DESCRICAO \"Descrição\", OC.CODIGO_OBJETO_CUSTO \"Código\""
    "  FROM ORVEX_GER.OBJETO_CUSTO OC, ORVEX_GER.OBJETO_CUSTO_FUNCIONARIO O, ORVEX_RH.FUNCIONARIO F,"
    "       ORVEX_GER.EMPENHO_CONTA C"
    " WHERE OC.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO"
    "   AND O.CODIGO_FUNCIONARIO = F.CODIGO_FUNCIONARIO AND F.USERNAME = USER"
    "   AND C.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO AND C.CODIGO_EMPRESA = :EMPRESA"
    "   AND C.CODIGO_EMPENHO = :EMPENHO";

core::Variant Pesquisa(const std::string& sql, const std::vector<std::pair<std::string, core::Variant>>& params,
                       int resultado) {
    return PesquisaComParametros(sql, params, resultado);
}

}  // namespace

const ui::HandlerTable& TF_Titulo_Pagar_Detalhe_Custo::Handlers() {
    return forms::TituloPagarCustoHandlers<TF_Titulo_Pagar_Detalhe_Custo>(&TF_DetailGrid2::Handlers());
}

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadTituloPagarCusto(*this, &Handlers());
    auto& detalhe = dynamic_cast<TituloEmEdicao&>(*owner);
    for (ui::Control* c : std::vector<ui::Control*>{edtValor, edtEmpenho, edtObjeto, edtObservacao, edtHistorico,
                                                    edtDescricaoEmpenho, edtDescricaoObjeto, edtDescricaoHistorico})
        if (auto* d = dynamic_cast<ui::DBEdit*>(c))
            d->SetDataSource(&detalhe.FonteCustos());
        else if (auto* m = dynamic_cast<ui::DBMemo*>(c))
            m->SetDataSource(&detalhe.FonteCustos());
    txtDistribuido->SetDataSource(&detalhe.FonteTotalCustos());
    if (!F_Titulo_Pagar_Detalhe_Custo) F_Titulo_Pagar_Detalhe_Custo = this;
}

TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo() {
    if (F_Titulo_Pagar_Detalhe_Custo == this) F_Titulo_Pagar_Detalhe_Custo = nullptr;
}

TituloEmEdicao& TF_Titulo_Pagar_Detalhe_Custo::Detalhe() const {
    return dynamic_cast<TituloEmEdicao&>(*Owner());
}

db::Query& TF_Titulo_Pagar_Detalhe_Custo::Linha() const { return Detalhe().CustosTitulo(); }

core::Variant TF_Titulo_Pagar_Detalhe_Custo::EmpresaDoTitulo() const {
    return Detalhe().TituloEditado()->FieldByName("CODIGO_EMPRESA").Value();
}

void TF_Titulo_Pagar_Detalhe_Custo::FormShow(ui::Component* Sender) {
    FirstTabField = edtValor;
    TF_DetailGrid2::FormShow(Sender);
    B_Grava->SetEnabled(true);
    const bool devolucao = ListaTitulosPagarAberta() && ListaTitulosPagarAberta()->UtilizaDevolucao() == 1;
    B_Novo->SetEnabled(!devolucao);
    plano_contas_unificado = static_cast<int>(RetornaConfig("plano_contas_unificado").IsNull()
                                                  ? 0
                                                  : RetornaConfig("plano_contas_unificado").AsFloat());
    // An advance's line keeps the advance's commitment and cost object.
    const bool destinoLivre = Linha().FieldByName("ORIGEM").AsString() != "A";
    for (ui::Control* c : std::vector<ui::Control*>{edtEmpenho, b_empenho, edtObjeto, b_objeto}) c->SetEnabled(destinoLivre);
    LiberaEdicaoControle(edtObjeto, true);  // a previous line's account may have locked it
    L_Conta_Contabil->SetCaption("");
    if (Linha().State() != db::DataSetState::Insert) MostraContaContabil();
    if (Unificado() && Linha().State() == db::DataSetState::Edit && !Linha().FieldByName("CODIGO_EMPENHO").IsNull())
        verifica_conta_contabil(Linha().FieldByName("CODIGO_EMPENHO").AsFloat());
    lblEmpenho->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
    L_Conta_Contabil->SetVisible(plano_contas_unificado != 1);
    const core::Variant historico = pagar::ValorConsulta("SELECT VALOR_N FROM ORVEX_FIS.PARAMETRO_CONTABIL WHERE NOME = :N",
                                          {{"N", core::Variant("p$_visualiza_historico_titulo_pagar")}});
    Panelhistorico->SetVisible(!historico.IsNull() && historico.AsFloat() == 1);
    const db::Query& total = Detalhe().TotalCustos();
    lblADistribuir->SetCaption(core::text::FormatFloat(
        "##,###,##0.00", total.Active() && !total.IsEmpty() ? total.FieldByName("A_DISTRIBUIR").AsFloat()
                                                            : Detalhe().TituloEditado()->FieldByName("VALOR").AsFloat()));
    if (Detalhe().NotaEntradaFechada()) {
        for (ui::Control* c : std::vector<ui::Control*>{edtEmpenho, b_empenho, edtObjeto, b_objeto, edtValor, B_Novo, B_Grava})
            c->SetEnabled(false);
    }
}

void TF_Titulo_Pagar_Detalhe_Custo::FormClose(ui::Component* Sender, ui::CloseAction& Action) {
    db::Query& c = Linha();
    const bool devolucao = ListaTitulosPagarAberta() && ListaTitulosPagarAberta()->UtilizaDevolucao() == 1;
    if (devolucao && (c.State() == db::DataSetState::Insert || c.State() == db::DataSetState::Edit)) {
        if (ui::MessageDlg("Dados alterados. Deseja gravar o registro?", ui::MsgDlgType::mtConfirmation,
                           ui::mbYes | ui::mbNo) == ui::mrYes) {
            c.Post();
            c.ApplyUpdates();
            c.CommitUpdates();
        } else {
            c.Cancel();
        }
    } else {
        TF_DetailGrid2::FormClose(Sender, Action);
    }
    Detalhe().ReabreTotalCusto();
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(ui::Component* Sender) {
    db::Query& c = Linha();
    if (c.FieldByName("CODIGO_EMPENHO").IsNull()) {
        ui::MessageDlg("Cadastre um empenho válido!", ui::MsgDlgType::mtInformation, ui::mbOK);
        Foca(edtEmpenho);
        core::SysAbort();
    }
    if (!ListaTitulosPagarAberta() || ListaTitulosPagarAberta()->UtilizaDevolucao() != 1) return TF_DetailGrid2::B_GravaClick(Sender);
    try {
        if (c.State() == db::DataSetState::Insert || c.State() == db::DataSetState::Edit) c.Post();
        c.ApplyUpdates();
        c.CommitUpdates();
    } catch (...) {
        if (c.State() == db::DataSetState::Browse && !c.IsEmpty()) c.Edit();
        throw;
    }
    Close();
}

void TF_Titulo_Pagar_Detalhe_Custo::edtEmpenhoExit(ui::Component*) {
    db::Query& c = Linha();
    if (!edtEmpenho->Enabled() || c.FieldByName("CODIGO_EMPENHO").IsNull()) return;
    if (Unificado()) verifica_conta_contabil(c.FieldByName("CODIGO_EMPENHO").AsFloat());
    const std::string sql = SqlEmpenhos() + " AND P.CODIGO_EMPENHO = :CODIGO";
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    q.ParamByName("EMPRESA").SetValue(EmpresaDoTitulo());
    q.ParamByName("CODIGO").SetValue(c.FieldByName("CODIGO_EMPENHO").Value());
    q.Open();
    if (q.IsEmpty()) {
        ui::MessageDlg(Unificado() ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
                                     "marcada como visível para o módulo financeiro! Verifique o cadastro de Conta "
                                     "Contábil!"
                                   : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, "
                                     "pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de "
                                     "empenho!",
                       ui::MsgDlgType::mtWarning, ui::mbOK);
        Foca(edtEmpenho);
        core::SysAbort();
    }
    c.FieldByName("DESCRICAO_EMPENHO")
        .SetAsString("(" + core::text::Trim(c.FieldByName("CODIGO_EMPENHO").AsString()) + ") " +
                     core::text::Trim(q.Fields(0).AsString()));
}

void TF_Titulo_Pagar_Detalhe_Custo::edtEmpenhoKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) b_empenhoClick(b_empenho);
}

void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(ui::Component*) {
    if (!b_empenho->Enabled()) return;
    const core::Variant v =
        Pesquisa(SqlEmpenhos() + " AND P.DESCRICAO LIKE :WordSearch", {{"EMPRESA", EmpresaDoTitulo()}}, 2);
    if (v.IsNull()) return;
    Linha().FieldByName("CODIGO_EMPENHO").SetValue(v);
    edtEmpenhoExit(edtEmpenho);
}

void TF_Titulo_Pagar_Detalhe_Custo::edtObjetoExit(ui::Component*) {
    db::Query& c = Linha();
    if (!edtObjeto->Enabled() || c.FieldByName("CODIGO_OBJETO_CUSTO").IsNull()) return;
    const bool soDaConta = ObjetoSoDaConta();
    // The account may have taken the cost object away.
    if (c.FieldByName("CODIGO_OBJETO_CUSTO").IsNull()) return;
    const std::string sql = SqlObjetos(soDaConta) + " AND OC.CODIGO_OBJETO_CUSTO = :CODIGO";
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : ParametrosObjetos(soDaConta)) q.ParamByName(nome).SetValue(valor);
    q.ParamByName("CODIGO").SetValue(c.FieldByName("CODIGO_OBJETO_CUSTO").Value());
    q.Open();
    if (q.IsEmpty()) {
        ui::MessageDlg(Unificado() ? "Este objeto de custo pode não estar cadastrado ou então não permitido para o "
                                     "usuário, pode não estar ativo ou não pertencer a esta conta contábil! Verifique "
                                     "no cadastro de Conta Contábil!"
                                   : "Este objeto de custo pode não estar cadastrado ou então não permitido para o "
                                     "usuário, pode não estar ativo ou não pertencer a este empenho! Verifique no "
                                     "cadastro de empenho!",
                       ui::MsgDlgType::mtWarning, ui::mbOK);
        Foca(edtObjeto);
        core::SysAbort();
    }
    c.FieldByName("DESCRICAO_OBJETO_CUSTO")
        .SetAsString("(" + core::text::Trim(c.FieldByName("CODIGO_OBJETO_CUSTO").AsString()) + ") " +
                     core::text::Trim(q.Fields(0).AsString()));
    MostraContaContabil();
}

void TF_Titulo_Pagar_Detalhe_Custo::MostraContaContabil() {
    db::Query& c = Linha();
    const core::Variant conta = pagar::ValorConsulta(
        "SELECT C.CONTA || ' - ' || C.DESCRICAO FROM ORVEX_FIS.CONTA_CONTABIL C "
        "WHERE C.CONTA = ORVEX_FIN.PROCURA_CONTA_EMPENHO(:EMPENHO, :EMPRESA, :OBJETO) AND C.CODIGO_EMPRESA = :EMPRESA",
        {{"EMPENHO", c.FieldByName("CODIGO_EMPENHO").Value()},
         {"EMPRESA", EmpresaDoTitulo()},
         {"OBJETO", c.FieldByName("CODIGO_OBJETO_CUSTO").Value()}});
    L_Conta_Contabil->SetCaption(conta.IsNull() ? "" : conta.AsString());
}

void TF_Titulo_Pagar_Detalhe_Custo::edtObjetoKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && b_objeto->Enabled()) b_objetoClick(b_objeto);
}

void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(ui::Component*) {
    if (!b_objeto->Enabled()) return;
    const bool soDaConta = ObjetoSoDaConta();
    const core::Variant v =
        Pesquisa(SqlObjetos(soDaConta) + " AND OC.DESCRICAO LIKE :WordSearch", ParametrosObjetos(soDaConta), 2);
    if (v.IsNull()) return;
    Linha().FieldByName("CODIGO_OBJETO_CUSTO").SetValue(v);
    edtObjetoExit(edtObjeto);
}

void TF_Titulo_Pagar_Detalhe_Custo::edtHistoricoExit(ui::Component*) {
    db::Query& c = Linha();
    c.FieldByName("DESCRICAO_HISTORICO")
        .SetValue(pagar::ValorConsulta("SELECT DESCRICAO FROM ORVEX_FIS.HISTORICO WHERE CODIGO_HISTORICO = :C",
                        {{"C", c.FieldByName("CODIGO_HISTORICO").Value()}}));
}

// ---- the unified chart of accounts

namespace {

// Under the unified chart a commitment is a leaf ledger account of the company, or of the
// company it is a branch of, whose number is the commitment's code.
const char* const kSqlContasUnificadas =
    "SELECT /*PRG #4044*/ DISTINCT P.DESCRICAO \"Descrição\", P.CODIGO_EMPENHO \"Conta Contábil\""
    "  FROM ORVEX_GER.EMPENHO P, ORVEX_GER.GRUPO_EMPENHO G, ORVEX_FIS.CONTA_CONTABIL CC"
    " WHERE G.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')"
    "   AND P.ATIVO = 1 AND P.TIPO_EMPENHO_FINANCEIRO = 1 AND CC.CONTA = P.CODIGO_EMPENHO"
    "   AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F"
    "                                                               WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))"
    "   AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0";
const char* const kSqlObjetosDoUsuario =
    "SELECT /*PRG #4044*/ DISTINCT OC.DESCRICAO \"Descrição\", OC.CODIGO_OBJETO_CUSTO \"Código\""
    "  FROM ORVEX_GER.OBJETO_CUSTO OC, ORVEX_GER.OBJETO_CUSTO_FUNCIONARIO O, ORVEX_RH.FUNCIONARIO F"
    " WHERE OC.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO"
    "   AND O.CODIGO_FUNCIONARIO = F.CODIGO_FUNCIONARIO AND F.USERNAME = USER";
const char* const kSqlObjetosDaConta =
    "   AND OC.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM ORVEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
    "                                   WHERE X.CODIGO_CONTA_CONTABIL = :CONTA)";

double Numero(const db::Field& f) { return f.IsNull() ? 0.0 : f.AsFloat(); }

}  // namespace

std::string TF_Titulo_Pagar_Detalhe_Custo::SqlEmpenhos() const {
    return Unificado() ? kSqlContasUnificadas : kSqlEmpenhos;
}

std::string TF_Titulo_Pagar_Detalhe_Custo::SqlObjetos(bool soDaConta) const {
    if (!Unificado()) return kSqlObjetos;
    return std::string(kSqlObjetosDoUsuario) + (soDaConta ? kSqlObjetosDaConta : "");
}

std::vector<std::pair<std::string, core::Variant>> TF_Titulo_Pagar_Detalhe_Custo::ParametrosObjetos(bool soDaConta) const {
    if (!Unificado()) return {{"EMPRESA", EmpresaDoTitulo()}, {"EMPENHO", Linha().FieldByName("CODIGO_EMPENHO").Value()}};
    if (soDaConta) return {{"CONTA", Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL").Value()}};
    return {};
}

// Under the unified chart the account is checked first; an account with several cost objects
// offers only those.
bool TF_Titulo_Pagar_Detalhe_Custo::ObjetoSoDaConta() {
    if (!Unificado()) return false;
    verifica_conta_contabil(Numero(Linha().FieldByName("CODIGO_EMPENHO")));
    return !Q_ContaContabil->IsEmpty() && Numero(Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")) > 1;
}

void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(double codigo_empenho) {
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName("codigo_empenho").SetAsFloat(codigo_empenho);
    Q_ContaContabil->ParamByName("codigo_empresa").SetValue(EmpresaDoTitulo());
    Q_ContaContabil->Open();
    db::Query& c = Linha();
    if (c.State() != db::DataSetState::Insert && c.State() != db::DataSetState::Edit) c.Edit();
    const bool vazia = Q_ContaContabil->IsEmpty();
    const double centro = vazia ? 0 : Numero(Q_ContaContabil->FieldByName("POSSUI_CENTRO_CUSTO"));
    const double objetos = vazia ? 0 : Numero(Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO"));
    if (centro == 1 && objetos == 1) {
        c.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil->FieldByName("CODIGO_OBJETO_CUSTO").Value());
        c.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(Q_ContaContabil->FieldByName("DESCRICAO").Value());
        b_objeto->SetEnabled(false);
        LiberaEdicaoControle(edtObjeto, false);
    } else if (centro != 0) {
        if (c.FieldByName("ORIGEM").AsString() == "A") return;
        b_objeto->SetEnabled(true);
        LiberaEdicaoControle(edtObjeto, true);
    } else {
        c.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
        c.FieldByName("DESCRICAO_OBJETO_CUSTO").Clear();
        b_objeto->SetEnabled(false);
        LiberaEdicaoControle(edtObjeto, false);
    }
}
