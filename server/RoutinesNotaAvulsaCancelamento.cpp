// Server routines of the cancellation of a manual outgoing invoice. None of them commits: the
// caller's transaction holds the whole cancellation, so a failure anywhere undoes all of it.
#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {
namespace {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

RoutineParam CancelamentoEntrada(const char* nome) { return RoutineParam{nome, false, false, {}}; }

Routine CancelamentoProcedimento(const char* nome, std::vector<const char*> parametros,
                                 std::function<void(CallContext&)> corpo) {
    Routine r;
    r.name = nome;
    r.isFunction = false;
    for (const char* p : parametros) r.params.push_back(CancelamentoEntrada(p));
    r.body = [corpo = std::move(corpo)](CallContext& ctx) {
        corpo(ctx);
        return core::Variant();
    };
    return r;
}

[[noreturn]] void CancelamentoRecusa(const std::string& texto) {
    throw core::DatabaseError(20001, "ORA-20001: " + texto);
}

void CancelaNotaSaidaAvulsa(CallContext& ctx) {
    db::BindList chave{{"K", ctx.args[0]}};
    auto nota = ctx.session.Execute(
        "SELECT ID_NOTA_FISCAL FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :K", chave);
    if (nota.rows.empty()) CancelamentoRecusa("Nota de saída " + ctx.args[0].AsString() + " inexistente.");
    if (nota.rows[0][0].IsNull()) return;
    db::BindList documento{{"D", nota.rows[0][0]}};
    ctx.session.Execute("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = :D", documento);
}

void GeraCancelamentoTitulo(CallContext& ctx) {
    db::BindList empresa{{"E", ctx.args[1]}};
    auto parametros = ctx.session.Execute(
        "SELECT CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO FROM ORVEX_VEN.PARAMETROS "
        "WHERE CODIGO_EMPRESA = :E",
        empresa);
    if (parametros.rows.empty() || parametros.rows[0][0].IsNull())
        CancelamentoRecusa("Tipo de baixa do cancelamento de nota não informado nos parâmetros de vendas da empresa " +
                           ctx.args[1].AsString() + ".");
    // A title with nothing open was paid: a cancellation settlement would relabel its payment.
    if (ctx.args[3].IsNull() || ctx.args[3].AsFloat() <= 0) return;
    const core::Variant tipo = parametros.rows[0][0];
    const core::Variant instrucao = parametros.rows[0][1];
    db::BindList titulo{{"T", ctx.args[0]}};
    if (ctx.session.Execute("SELECT 1 FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T", titulo)
            .rows.empty())
        CancelamentoRecusa("Título a receber " + ctx.args[0].AsString() + " inexistente.");
    // The settlement row's hook brings the title's received value and settlement date along.
    db::BindList baixa{{"T", ctx.args[0]}, {"C", tipo}, {"V", ctx.args[3]}};
    ctx.session.Execute(
        "INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO, USUARIO, DATA_CRIACAO) "
        "VALUES (ORVEX_FIN.SQ_RECEBIMENTO_TITULO.NEXTVAL, :T, :C, TRUNC(SYSDATE), :V, :V, USER, SYSDATE)",
        baixa);
    if (instrucao.IsNull()) return;
    db::BindList retirada{{"T", ctx.args[0]}, {"I", instrucao}};
    ctx.session.Execute(
        "INSERT INTO ORVEX_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_INSTRUCAO_COBRANCA, DATA, DATA_CRIACAO) "
        "VALUES (ORVEX_FIN.SQ_INSTRUCAO_TITULO.NEXTVAL, :T, :I, TRUNC(SYSDATE), SYSDATE)",
        retirada);
}

void AtualizaBem(CallContext& ctx) {
    const auto& a = ctx.args;
    db::BindList binds{{"BEM", a[1]},   {"TIPO", a[2]},  {"OBS_BAIXA", a[3]}, {"OBJETO", a[4]},
                       {"LOCAL", a[5]}, {"RESP", a[6]},  {"DATA", a[7]},      {"SITUACAO", a[9]},
                       {"OBS_LOCAL", a[10]}};
    ctx.session.Execute(
        "UPDATE ORVEX_FIS.BEM SET ID_TIPO_BAIXA_BEM = :TIPO, OBSERVACAO_BAIXA = :OBS_BAIXA, "
        "CODIGO_OBJETO_CUSTO = :OBJETO, ID_LOCAL = :LOCAL, RESPONSAVEL = :RESP, DATA_BAIXA = :DATA, "
        "SITUACAO = :SITUACAO, OBSERVACAO_LOCAL = :OBS_LOCAL WHERE ID_BEM = :BEM",
        binds);
}

}  // namespace

void RegisterRoutinesNotaAvulsaCancelamento(db::engine::Catalog& catalog) {
    // The invoice's fiscal document (ORVEX_NFE.NOTA_FISCAL) becomes cancelled "C"; an invoice
    // without one has nothing to change; an unknown invoice is refused (ORA-20001). The invoice
    // row itself is the caller's to mark.
    catalog.Register(CancelamentoProcedimento("ORVEX_MAT.PKG_NOTA_SAIDA.CANCELA_NOTA_SAIDA_AVULSA",
                                              {"P_SEQUENCIAL_NOTA_SAIDA"}, CancelaNotaSaidaAvulsa));
    // The title settled by the company's cancellation settlement type
    // (CODIGO_BAIXA_CANCELAMENTO_NOTA) for P_VALOR_BAIXA, dated today; with a withdrawal code
    // (CODIGO_INSTRUCAO_CANCELAMENTO) the title also gets that instruction for the bank. A
    // company without the settlement type, or an unknown title, is refused (ORA-20001).
    // A title with nothing left open (P_VALOR_BAIXA 0 or less) is left as it is.
    // P_VALOR_ATUALIZADO is taken for the caller's record only.
    catalog.Register(CancelamentoProcedimento(
        "ORVEX_NFE.PKG_NOTA_FISCAL.GERA_CANCELAMENTO_TITULO",
        {"P_SEQUENCIAL_TITULO_RECEBER", "P_CODIGO_EMPRESA", "P_VALOR_ATUALIZADO", "P_VALOR_BAIXA"},
        GeraCancelamentoTitulo));
    // Writes the asset's (ORVEX_FIS.BEM by ID_BEM) write-off type and note, cost object,
    // location, responsible person, write-off date, situation and location note as given; the
    // ninth argument (a free note) is not kept. An unknown asset changes nothing.
    catalog.Register(CancelamentoProcedimento(
        "ORVEX_MAT.PKG_ITEM_NOTA_SERVICO.ATUALIZA_BEM",
        {"P_SEQUENCIAL_NOTA_SAIDA", "P_ID_BEM", "P_ID_TIPO_BAIXA_BEM", "P_OBSERVACAO_BAIXA", "P_CODIGO_OBJETO_CUSTO",
         "P_ID_LOCAL", "P_RESPONSAVEL", "P_DATA_BAIXA", "P_OBSERVACAO", "P_SITUACAO", "P_OBSERVACAO_LOCAL"},
        AtualizaBem));
}

}  // namespace server
