// The title editor's cost split tab: who may change it, its rows and their checks, whether it
// adds up to the title, and the predefined split tables.
#include "finance/payables/ConsultasPagar.h"
#include "finance/payables/RegrasCusto.h"
#include "finance/payables/ListaTitulosPagar.h"
#include "finance/payables/TituloPagarCusto.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

namespace {

using pagar::ExecutaComando;
using pagar::ExisteConsulta;
using pagar::ValorConsulta;
using pagar::Parametros;

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

[[noreturn]] void Recusa(const std::string& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    throw core::Abort();
}

bool Devolucao() { return ListaTitulosPagarAberta() && ListaTitulosPagarAberta()->UtilizaDevolucao() == 1; }

const char* const kEmpenhoDoUsuario =
    "SELECT 1 FROM ORVEX_GER.OBJETO_CUSTO_FUNCIONARIO O, ORVEX_GER.EMPENHO_CONTA E, ORVEX_GER.EMPENHO P,"
    "       ORVEX_RH.FUNCIONARIO F"
    " WHERE O.CODIGO_OBJETO_CUSTO = E.CODIGO_OBJETO_CUSTO AND P.CODIGO_EMPENHO = E.CODIGO_EMPENHO"
    "   AND O.CODIGO_FUNCIONARIO = F.CODIGO_FUNCIONARIO AND E.CODIGO_EMPRESA = :EMPRESA AND F.USERNAME = USER"
    "   AND E.CODIGO_EMPENHO = :EMPENHO";
const char* const kObjetoDoUsuario =
    "SELECT 1 FROM ORVEX_GER.OBJETO_CUSTO O, ORVEX_GER.OBJETO_CUSTO_FUNCIONARIO C, ORVEX_RH.FUNCIONARIO F,"
    "       ORVEX_GER.EMPENHO_CONTA E"
    " WHERE C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND C.CODIGO_FUNCIONARIO = F.CODIGO_FUNCIONARIO"
    "   AND E.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND F.USERNAME = USER"
    "   AND O.CODIGO_OBJETO_CUSTO = :OBJETO AND E.CODIGO_EMPENHO = :EMPENHO AND E.CODIGO_EMPRESA = :EMPRESA";
const char* const kEmpenhoDoObjeto =
    "SELECT 1 FROM ORVEX_GER.EMPENHO_CONTA EC, ORVEX_GER.EMPENHO E"
    " WHERE E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"
    "   AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_OBJETO_CUSTO = :OBJETO";

// Under the unified chart: an active cost object the user may charge whose account (by its
// number, the commitment) is linked to it.
const char* const kContaDoUsuario =
    "SELECT 1 FROM ORVEX_GER.OBJETO_CUSTO O"
    "  JOIN ORVEX_GER.OBJETO_CUSTO_FUNCIONARIO C ON C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
    "  JOIN ORVEX_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO"
    "  LEFT JOIN ORVEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO E ON E.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
    "  LEFT JOIN ORVEX_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL"
    "  JOIN ORVEX_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = CC.CONTA"
    " WHERE F.USERNAME = USER AND O.ATIVO = 1 AND NVL(EM.CODIGO_EMPENHO, :EMPENHO) = :EMPENHO";
const char* const kDoObjeto = " AND O.CODIGO_OBJETO_CUSTO = :OBJETO";
const char* const kContaDoObjeto =
    "SELECT 1 FROM ORVEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X, ORVEX_FIS.CONTA_CONTABIL CC"
    " WHERE CC.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL AND X.CODIGO_OBJETO_CUSTO = :OBJETO"
    "   AND CC.CONTA = :EMPENHO";

}  // namespace

TF_Titulo_Pagar_Detalhe::ContaDoEmpenho TF_Titulo_Pagar_Detalhe::LeContaDoEmpenho(const core::Variant& empenho,
                                                                                const core::Variant& empresa) {
    ContaDoEmpenho c;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT /*PRG #4046*/ CC.CODIGO_CONTA_CONTABIL, CC.POSSUI_CENTRO_CUSTO,"
        "       (SELECT COUNT(*) FROM ORVEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
        "         WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO"
        "  FROM ORVEX_FIS.CONTA_CONTABIL CC"
        " WHERE CC.CONTA = :EMPENHO"
        "   AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F"
        "                                                               WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))");
    q.ParamByName("EMPENHO").SetValue(empenho);
    q.ParamByName("EMPRESA").SetValue(empresa);
    q.Open();
    if (q.IsEmpty()) return c;
    c.conta = q.Fields(0).Value();
    c.centroCusto = Numero(q.Fields(1).Value());
    c.objetos = Numero(q.Fields(2).Value());
    return c;
}

void TF_Titulo_Pagar_Detalhe::ConfereContaUnificada(db::DataSet& d, const ContaDoEmpenho& conta,
                                                    const core::Variant& empresa) {
    db::Field& objeto = d.FieldByName("CODIGO_OBJETO_CUSTO");
    if (conta.objetos >= 1 &&
        !ExisteConsulta("SELECT /*PRG #1754*/ 1 FROM ORVEX_GER.OBJETO_CUSTO O, ORVEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
                        " WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND O.ATIVO = 1"
                        "   AND X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND X.CODIGO_CONTA_CONTABIL = :CONTA",
                        {{"OBJETO", core::Variant(Numero(objeto.Value()))}, {"CONTA", conta.conta}}))
        Recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", ui::MsgDlgType::mtError);
    if (conta.centroCusto == 0 && !objeto.IsNull()) objeto.Clear();
    if (d.FieldByName("CODIGO_EMPENHO").IsNull()) return;
    if (!ExisteConsulta("SELECT 1 FROM ORVEX_GER.EMPENHO P, ORVEX_GER.GRUPO_EMPENHO G, ORVEX_FIS.CONTA_CONTABIL CC"
                        " WHERE P.CODIGO_EMPENHO = :EMPENHO AND P.ATIVO = 1 AND P.TIPO_EMPENHO_FINANCEIRO = 1"
                        "   AND G.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')"
                        "   AND CC.CONTA = P.CODIGO_EMPENHO"
                        "   AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"
                        "        FROM ORVEX_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))"
                        "   AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0",
                        {{"EMPENHO", d.FieldByName("CODIGO_EMPENHO").Value()}, {"EMPRESA", empresa}}))
        Recusa("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
               "Plano de Contas! ",
               ui::MsgDlgType::mtError);
}

void TF_Titulo_Pagar_Detalhe::ReabreTotalCusto() {
    Q_Total_Custo->Close();
    Q_Total_Custo->ParamByName("Sequencial_Titulo_Pagar").SetValue(Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
    Q_Total_Custo->Open();
}

bool TF_Titulo_Pagar_Detalhe::VerificaPermissaoDistribuicao(int operacao) {
    const db::Query& t = Linha();
    pagar::PermissaoDistribuicao p;
    const core::Variant permite =
        ValorConsulta("SELECT /*PRG #4050*/ NVL(PERMITE_EXCLUIR_DISTRIB_FIN, 0) FROM ORVEX_RH.FUNCIONARIO WHERE USERNAME = USER", {});
    if (!permite.IsNull()) p.permiteDistribuir = permite.AsFloat();
    const core::Variant altera = ValorConsulta("SELECT ALTERAR_DISTRIBUICAO FROM ORVEX_RH.FUNCIONARIO WHERE USERNAME = USER", {});
    if (ExisteConsulta("SELECT 1 FROM ORVEX_RH.FUNCIONARIO WHERE USERNAME = USER", {})) p.alteraAprovados = Numero(altera);
    p.aprovacaoPagamento = Numero(RetornaConfig("APROVACAO_PAGAMENTO")) == 1;
    p.situacaoAprovacao = t.FieldByName("SITUACAO_APROVACAO").AsString();
    p.origem = t.FieldByName("ORIGEM").AsString();
    if (const auto erro = pagar::ConferePermissaoDistribuicao(p, static_cast<pagar::OperacaoDistribuicao>(operacao)))
        Recusa(*erro, ui::MsgDlgType::mtInformation);
    return true;
}

void TF_Titulo_Pagar_Detalhe::b_adicionaClick(ui::Component*) {
    VerificaPermissaoDistribuicao(0);
    db::Query& t = Linha();
    const bool valorMudou = t.State() == db::DataSetState::Edit &&
                            Numero(t.FieldByName("VALOR").Value()) != Numero(t.FieldByName("VALOR").OldValue());
    if (t.State() == db::DataSetState::Insert || valorMudou || t.State() == db::DataSetState::Edit) {
        if (Devolucao()) {
            Gravar(t);
            Q_Custo_Titulo_Pagar->Insert();
            F_Titulo_Pagar_Detalhe_Custo->ShowModal();
        } else {
            Grava();
            if (t.State() == db::DataSetState::Browse) t.Edit();
            F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(Q_Custo_Titulo_Pagar);
        }
    } else if (Devolucao()) {
        Q_Custo_Titulo_Pagar->Insert();
        F_Titulo_Pagar_Detalhe_Custo->ShowModal();
    } else {
        t.Edit();
        F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(Q_Custo_Titulo_Pagar);
    }
    if (t.State() == db::DataSetState::Browse) t.Edit();
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick(ui::Component*) {
    if (!b_modifica->Enabled() || Q_Custo_Titulo_Pagar->IsEmpty()) return;
    VerificaPermissaoDistribuicao(1);
    db::Query& t = Linha();
    const bool valorMudou = t.State() == db::DataSetState::Edit &&
                            Numero(t.FieldByName("VALOR").Value()) != Numero(t.FieldByName("VALOR").OldValue());
    if (Devolucao()) {
        if (t.State() == db::DataSetState::Insert || valorMudou) Gravar(t);
        Q_Custo_Titulo_Pagar->Edit();
        F_Titulo_Pagar_Detalhe_Custo->ShowModal();
        return;
    }
    if (t.State() == db::DataSetState::Insert || valorMudou) Grava();
    F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(Q_Custo_Titulo_Pagar);
}

void TF_Titulo_Pagar_Detalhe::DBGrid2DblClick(ui::Component* Sender) { b_modificaClick(Sender); }

void TF_Titulo_Pagar_Detalhe::b_excluiClick(ui::Component*) {
    if (Q_Custo_Titulo_Pagar->IsEmpty()) return;
    VerificaPermissaoDistribuicao(2);
    if (Devolucao()) {
        // Applied at once: a delete left pending would be lost with the row set.
        Q_Custo_Titulo_Pagar->Delete();
        Q_Custo_Titulo_Pagar->ApplyUpdates();
        Q_Custo_Titulo_Pagar->CommitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(Q_Custo_Titulo_Pagar);
    }
    ReabreTotalCusto();
    const double falta = Q_Total_Custo->IsEmpty() ? Numero(Linha().FieldByName("VALOR").Value())
                                                  : Numero(Q_Total_Custo->FieldByName("A_DISTRIBUIR").Value());
    if (Q_Total_Custo->IsEmpty() || falta > 0)
        ui::MessageDlg(pagar::AvisoFaltaDistribuir(falta), ui::MsgDlgType::mtWarning, ui::mbOK);
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterOpen(db::DataSet& d) {
    d.FieldByName("VALOR").SetDisplayFormat("##,###,##0.00");
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_CUSTO_TITULO_PAGAR").SetAsFloat(ProximaSequencia("ORVEX_FIN.SQ_CUSTO_TITULO_PAGAR"));
    d.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
    ReabreTotalCusto();
    d.FieldByName("VALOR").SetAsFloat(Q_Total_Custo->IsEmpty() ? Numero(Linha().FieldByName("VALOR").Value())
                                                               : Numero(Q_Total_Custo->FieldByName("A_DISTRIBUIR").Value()));
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterScroll(db::DataSet&) {
    if (MainTable && MainTable->Active()) ReabreTotalCusto();
}

void TF_Titulo_Pagar_Detalhe::Q_Total_CustoAfterOpen(db::DataSet& d) {
    const std::string mascara = Linha().FindField("MASCARA") ? Linha().FieldByName("MASCARA").AsString() : "";
    for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
        if (!mascara.empty()) d.FieldByName(c).SetDisplayFormat(mascara);
    const double falta = d.IsEmpty() ? Numero(Linha().FieldByName("VALOR").Value()) : Numero(d.FieldByName("A_DISTRIBUIR").Value());
    const std::string texto = core::text::FormatFloat(mascara.empty() ? "##,###,##0.00" : mascara, falta);
    lblADistribuir->SetCaption(texto);
    if (F_Titulo_Pagar_Detalhe_Custo) F_Titulo_Pagar_Detalhe_Custo->lblADistribuir->SetCaption(texto);
}

// The invoice made this split: only the invoice may change which commitments it charges.
static bool RateioDaNota(const db::Query& t) {
    if (t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull() || t.FieldByName("ORIGEM").AsString() != "M") return false;
    const core::Variant desde = RetornaConfig("DATA_SISTEMA_CUSTO_NE");
    if (desde.IsNull()) return false;
    db::Query n;
    n.SetDatabaseName("Data_Base");
    n.SQL().SetText("SELECT ORIGEM, DATA_ENTRADA FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :K");
    n.ParamByName("K").SetValue(t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    n.Open();
    return !n.IsEmpty() && n.FieldByName("ORIGEM").AsString() == "M" && !n.FieldByName("DATA_ENTRADA").IsNull() &&
           desde.AsFloat() <= n.FieldByName("DATA_ENTRADA").AsFloat();
}

static const char* const kRateioDaNota =
    "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é "
    "necessário ajustar a Distribuição Financeira da Nota!";

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost(db::DataSet& d) {
    const db::Query& t = Linha();
    const core::Variant empresa = t.FieldByName("CODIGO_EMPRESA").Value();
    const core::Variant empenho(Numero(d.FieldByName("CODIGO_EMPENHO").Value()));
    const bool temObjeto = !d.FieldByName("CODIGO_OBJETO_CUSTO").IsNull();
    const core::Variant objeto(Numero(d.FieldByName("CODIGO_OBJETO_CUSTO").Value()));
    const bool unificado = Numero(RetornaConfig("PLANO_CONTAS_UNIFICADO")) == 1;
    // Under the unified chart the account of the commitment decides; its refusals speak only
    // when the account has several cost objects to choose from.
    const ContaDoEmpenho conta = unificado ? LeContaDoEmpenho(empenho, empresa) : ContaDoEmpenho{};
    const bool variosObjetos = conta.objetos > 1;
    const Parametros doObjeto{{"OBJETO", objeto}, {"EMPENHO", empenho}, {"EMPRESA", empresa}};
    if (RetornaConfig("CALCULO_FATURAMENTO").AsString() != "METODO_C") {
        if (unificado) {
            if (!ExisteConsulta(kContaDoUsuario, {{"EMPENHO", empenho}}) && variosObjetos)
                Recusa("Conta Contábil Inexistente ou não permitida para o usuário!", ui::MsgDlgType::mtWarning);
            if (temObjeto && !ExisteConsulta(std::string(kContaDoUsuario) + kDoObjeto, {{"EMPENHO", empenho}, {"OBJETO", objeto}}) &&
                variosObjetos)
                Recusa("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique "
                       "no Plano de Contas Unificado, aba Objeto Custo!",
                       ui::MsgDlgType::mtWarning);
        } else {
            if (!ExisteConsulta(kEmpenhoDoUsuario, {{"EMPRESA", empresa}, {"EMPENHO", empenho}}))
                Recusa("Empenho Inexistente ou não permitido para o usuário!", ui::MsgDlgType::mtWarning);
            if (temObjeto && !ExisteConsulta(kObjetoDoUsuario, doObjeto))
                Recusa("Objeto Custo Inexistente ou não permitido para o usuário!", ui::MsgDlgType::mtWarning);
        }
    }
    if (unificado) {
        if (!ExisteConsulta(kContaDoObjeto, {{"EMPENHO", empenho}, {"OBJETO", objeto}}) && variosObjetos)
            Recusa("Conta Contábil não cadastrada ou não permitida para o objeto de custo!", ui::MsgDlgType::mtWarning);
        if (temObjeto && !ExisteConsulta(std::string(kContaDoUsuario) + kDoObjeto, {{"EMPENHO", empenho}, {"OBJETO", objeto}}) &&
            variosObjetos)
            Recusa("Objeto Custo não cadastrado ou não permitido para o usuário!", ui::MsgDlgType::mtWarning);
    } else {
        if (!ExisteConsulta(kEmpenhoDoObjeto, doObjeto))
            Recusa("Empenho não cadastrado ou não permitido para o objeto de custo!", ui::MsgDlgType::mtWarning);
        if (temObjeto && !ExisteConsulta(kObjetoDoUsuario, doObjeto))
            Recusa("Objeto Custo não cadastrado ou não permitido para o usuário!", ui::MsgDlgType::mtWarning);
    }
    if (!ExisteConsulta("SELECT 1 FROM ORVEX_GER.EMPENHO E, ORVEX_GER.GRUPO_EMPENHO G WHERE E.CODIGO_EMPENHO = :EMPENHO"
                "   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')",
                {{"EMPENHO", empenho}}))
        Recusa("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !",
               ui::MsgDlgType::mtError);
    db::Query p;
    p.SetDatabaseName("Data_Base");
    p.SQL().SetText("SELECT DIAS_MINIMO_VENCIMENTO, TRUNC(:VENCIMENTO) - TRUNC(:EMISSAO) FROM ORVEX_FIN.PARAMETROS "
                    "WHERE CODIGO_EMPRESA = :EMPRESA");
    p.ParamByName("VENCIMENTO").SetValue(t.FieldByName("DATA_VENCIMENTO").Value());
    p.ParamByName("EMISSAO").SetValue(t.FieldByName("DATA_EMISSAO").Value());
    p.ParamByName("EMPRESA").SetValue(t.FieldByName("CODIGO_EMPRESA_LOCAL").Value());
    p.Open();
    double minimo = p.IsEmpty() ? 0 : Numero(p.Fields(0).Value());
    const double dias = p.IsEmpty() ? 0 : Numero(p.Fields(1).Value());
    const double porEmpenho = Numero(ValorConsulta(
        "SELECT NVL(MIN(E.DIAS_MINIMO_VENCIMENTO), -1) FROM ORVEX_FIN.PARAMETROS_EMPENHO E, ORVEX_FIN.PARAMETROS P"
        " WHERE P.CODIGO_EMPRESA = :EMPRESA AND P.ID_PARAMETRO = E.ID_PARAMETRO AND E.CODIGO_EMPENHO = :EMPENHO",
        {{"EMPRESA", empresa}, {"EMPENHO", empenho}}));
    if (porEmpenho >= 0) minimo = porEmpenho;
    if (minimo > 0 && dias < minimo)
        Recusa("O prazo de vencimento deve ser maior que " + core::text::FormatFloat("0", minimo) + " dias!",
               ui::MsgDlgType::mtInformation);
    if (unificado) ConfereContaUnificada(d, conta, empresa);
    const bool mudouDestino =
        d.State() == db::DataSetState::Insert || d.FieldByName("CODIGO_EMPENHO").Value() != d.FieldByName("CODIGO_EMPENHO").OldValue() ||
        d.FieldByName("CODIGO_OBJETO_CUSTO").Value() != d.FieldByName("CODIGO_OBJETO_CUSTO").OldValue();
    if (mudouDestino && RateioDaNota(t)) Recusa(kRateioDaNota, ui::MsgDlgType::mtError);
    d.FieldByName("ID_HISTORICO")
        .SetValue(ValorConsulta("SELECT ID_HISTORICO FROM ORVEX_FIS.HISTORICO WHERE CODIGO_HISTORICO = :C",
                        {{"C", d.FieldByName("CODIGO_HISTORICO").Value()}}));
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforeDelete(db::DataSet&) {
    if (RateioDaNota(Linha())) Recusa(kRateioDaNota, ui::MsgDlgType::mtError);
}

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
    db::Query& t = Linha();
    const double valor = Numero(t.FieldByName("VALOR").Value());
    if (!AtivaOuDesativa || valor == 0) return;
    const core::Variant obrigatorio =
        ValorConsulta("SELECT OBRIGATORIO_RATEIO_CUSTO_PAGAR FROM ORVEX_FIN.ESPECIE_TITULO WHERE SEQUENCIAL_ESPECIE_TITULO = :E",
              {{"E", t.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value()}});
    if (Numero(obrigatorio) != 1) return;
    const double soma = Numero(ValorConsulta("SELECT SUM(VALOR) FROM ORVEX_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                                     {{"K", t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()}}));
    const auto erro = pagar::ConfereRateio(valor, soma);
    if (!erro) return;
    if (!Editando()) t.Edit();
    Recusa(*erro, ui::MsgDlgType::mtError);
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterPost(db::DataSet&) { GeraCustoTituloPagar(); }

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty()) return;
    if (DBEdit7->Focused() && dbMultaPerc->CanFocus()) dbMultaPerc->SetFocus();
    db::Query& t = Linha();
    if (t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull()) return;
    const core::Variant chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
    const core::Variant guardado =
        ValorConsulta("SELECT VALOR FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K", {{"K", chave}});
    const bool semCustos =
        !ExisteConsulta("SELECT 1 FROM ORVEX_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K", {{"K", chave}});
    const bool valorMudou = guardado.IsNull() || Numero(guardado) != Numero(t.FieldByName("VALOR").Value());
    if (!semCustos && !valorMudou) return;
    const core::Variant desde = RetornaConfig("DATA_SISTEMA_CUSTO_NE");
    if (desde.IsNull() || t.FieldByName("DATA_EMISSAO").IsNull() ||
        desde.AsFloat() > t.FieldByName("DATA_EMISSAO").AsFloat())
        return;
    if (t.State() == db::DataSetState::Edit) {
        ExecutaComando("UPDATE ORVEX_FIN.TITULO_PAGAR SET VALOR = :VALOR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                       {{"VALOR", t.FieldByName("VALOR").Value()}, {"K", chave}});
        Gravar(t);
    }
    // Inside the title's own save (after its post) the save commits; on its own the block does.
    db::Query bloco;
    bloco.SetDatabaseName("Data_Base");
    const bool emTransacao = bloco.GetDatabase().InTransaction();
    ExecutaComando(std::string("BEGIN ORVEX_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,"
                               ":SEQUENCIAL_TITULO_PAGAR,:DATA_VENCIMENTO);") +
                       (emTransacao ? "" : " COMMIT;") + " END;",
                   {{"SEQUENCIAL_NOTA_ENTRADA", t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()},
                    {"SEQUENCIAL_TITULO_PAGAR", chave},
                    {"DATA_VENCIMENTO", t.FieldByName("DATA_VENCIMENTO").Value()}});
    ReabreCustos();
}

void TF_Titulo_Pagar_Detalhe::Edit2Exit(ui::Component*) {
    const std::string texto = core::text::Trim(Edit2->Text());
    const bool numero = !texto.empty() && texto.find_first_not_of("0123456789") == std::string::npos;
    Label44->SetCaption(numero ? ValorConsulta("SELECT DESCRICAO FROM ORVEX_GER.TABELA_RATEIO WHERE ID_TABELA_RATEIO = :K",
                                       {{"K", core::Variant(std::stod(texto))}})
                                     .AsString()
                               : "");
}

void TF_Titulo_Pagar_Detalhe::Edit2KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton4Click(Sender);
}

void TF_Titulo_Pagar_Detalhe::SpeedButton4Click(ui::Component*) {
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT /*PRG #4044*/ t.id_tabela_rateio \"Tabela\", t.descricao \"Descrição\" FROM orvex_ger.tabela_rateio t", 1,
        1, 0, pgWordSearch, "");
    if (v.IsNull()) return;
    Edit2->SetText(v.AsString());
    Edit2Exit(Edit2);
}

void TF_Titulo_Pagar_Detalhe::SpeedButton5Click(ui::Component*) {
    db::Query& t = Linha();
    const bool valorMudou = t.State() == db::DataSetState::Edit &&
                            Numero(t.FieldByName("VALOR").Value()) != Numero(t.FieldByName("VALOR").OldValue());
    if (t.State() == db::DataSetState::Insert || valorMudou ||
        (t.State() == db::DataSetState::Edit && t.FieldByName("DATA_BAIXA").IsNull())) {
        if (Devolucao())
            Gravar(t);
        else
            Grava();
    }
    const std::string tabela = core::text::Trim(Edit2->Text());
    if (tabela.empty() || tabela.find_first_not_of("0123456789") != std::string::npos) return;
    if (ui::MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " + Label44->Caption() + "?",
                       ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    ExecutaComando("BEGIN orvex_ger.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:p_id_tabela_rateio, "
            ":p_sequencial_titulo_pagar); COMMIT; END;",
            {{"p_id_tabela_rateio", core::Variant(std::stod(tabela))},
             {"p_sequencial_titulo_pagar", t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()}});
    ReabreCustos();
}
