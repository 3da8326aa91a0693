// Server functions over receivable titles: what is still open, what is owed today, and the
// due date a title really falls due on.
#include <algorithm>
#include <cmath>

#include "platform/core/DateTime.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

Routine Funcao(const char* name, std::vector<RoutineParam> params, std::function<core::Variant(CallContext&)> body,
               db::FieldType tipo = db::FieldType::Unknown) {
    Routine r;
    r.name = name;
    r.isFunction = true;
    r.params = std::move(params);
    r.body = std::move(body);
    r.resultType = tipo;
    return r;
}

RoutineParam Entrada(const char* name) { return RoutineParam{name, false, false, {}}; }

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }
double Centavos(double v) { return std::round(v * 100.0) / 100.0; }

struct Titulo {
    bool existe = false;
    double valor = 0, recebido = 0, abatimento = 0, multa = 0, mora = 0;
    core::Variant vencimento, baixa;
};

Titulo LeTitulo(CallContext& ctx) {
    Titulo t;
    if (ctx.args[0].IsNull()) return t;
    db::BindList binds{{"K", ctx.args[0]}};
    auto rs = ctx.session.Execute(
        "SELECT VALOR, VALOR_RECEBIDO, ABATIMENTO, MULTA, MORA_DIARIA, DATA_VENCIMENTO, DATA_BAIXA "
        "FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :K",
        binds);
    if (rs.rows.empty()) return t;
    const auto& r = rs.rows[0];
    t.existe = true;
    t.valor = Numero(r[0]);
    t.recebido = Numero(r[1]);
    t.abatimento = Numero(r[2]);
    t.multa = Numero(r[3]);
    t.mora = Numero(r[4]);
    t.vencimento = r[5];
    t.baixa = r[6];
    return t;
}

double Aberto(const Titulo& t) { return Centavos(t.valor - t.recebido - t.abatimento); }

// Days an unsettled title is late at the date (today when Null); 0 when not late.
double Atraso(const Titulo& t, const core::Variant& data) {
    if (!t.baixa.IsNull() || t.vencimento.IsNull()) return 0;
    const core::DateTime dia = data.IsNull() ? core::Clock::Today() : data.AsDateTime().DateOf();
    return std::max(0.0, std::floor(dia - t.vencimento.AsDateTime().DateOf()));
}
double Multa(const Titulo& t, const core::Variant& data) {
    return Atraso(t, data) > 0 ? Centavos(t.valor * t.multa / 100.0) : 0.0;
}
double Mora(const Titulo& t, const core::Variant& data) { return Centavos(t.mora * Atraso(t, data)); }

// Open plus, for an unsettled title past its due date, the fine on the value and the daily
// interest for every day late.
double Atualizado(const Titulo& t, const core::Variant& data = {}) {
    return Centavos(Aberto(t) + Multa(t, data) + Mora(t, data));
}

RoutineParam Opcional(const char* name) { return RoutineParam{name, false, true, {}}; }

// A function of a title and a date (Null for unknown titles).
Routine FuncaoTituloData(const char* name, double (*calculo)(const Titulo&, const core::Variant&)) {
    return Funcao(name, {Entrada("P_SEQUENCIAL"), Opcional("P_DATA")}, [calculo](CallContext& ctx) {
        const Titulo t = LeTitulo(ctx);
        return t.existe ? core::Variant(calculo(t, ctx.args[1])) : core::Variant();
    });
}


Routine Procedimento(const char* name, std::vector<RoutineParam> params, std::function<void(CallContext&)> body) {
    Routine r;
    r.name = name;
    r.isFunction = false;
    r.params = std::move(params);
    r.body = [body = std::move(body)](CallContext& ctx) {
        body(ctx);
        return core::Variant();
    };
    return r;
}

// A title's settled state from its bank, cheque and invoice settlements: received is their
// gross sum; type and user those of the latest; the settlement date only once nothing is open.
// Without rows the title is open again.
void AtualizaBaixa(db::engine::Session& sessao, const core::Variant& titulo) {
    db::BindList binds{{"K", titulo}};
    auto rs = sessao.Execute(
        "SELECT DATA, CODIGO_TIPO_BAIXA, USUARIO, VALOR_BRUTO, ORDEM FROM ("
        " SELECT DATA, CODIGO_TIPO_BAIXA, USUARIO, VALOR_BRUTO, SEQUENCIAL_RECEBIMENTO_TITULO ORDEM FROM ORVEX_FIN.RECEBIMENTO_TITULO"
        "  WHERE SEQUENCIAL_TITULO_RECEBER = :K"
        " UNION ALL SELECT DATA, CODIGO_TIPO_BAIXA, USUARIO, VALOR_BRUTO, SEQUENCIAL_RECEBIMENTO_CHEQUE FROM"
        "  ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE SEQUENCIAL_TITULO_RECEBER = :K"
        " UNION ALL SELECT DATA, CODIGO_TIPO_BAIXA, USUARIO, VALOR_BRUTO, SEQUENCIAL_RECEBIMENTO_FATURA FROM"
        "  ORVEX_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = :K) X ORDER BY DATA, ORDEM",
        binds);
    double recebido = 0;
    for (const auto& r : rs.rows) recebido += Numero(r[3]);
    // A title already in that state is not written again: a rewrite would lock it and, on
    // PostgreSQL, move it behind the other rows of lists read without an order.
    auto atual = sessao.Execute(
        "SELECT VALOR, ABATIMENTO, VALOR_RECEBIDO, DATA_BAIXA, CODIGO_TIPO_BAIXA, USUARIO_BAIXA "
        "FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :K",
        binds);
    if (atual.rows.empty()) return;
    const auto& a = atual.rows[0];
    const bool quitado = !rs.rows.empty() && Centavos(Numero(a[0]) - Centavos(recebido) - Numero(a[1])) <= 0;
    const core::Variant nenhum;
    const core::Variant& data = quitado ? rs.rows.back()[0] : nenhum;
    {
        const core::Variant& tipo = rs.rows.empty() ? nenhum : rs.rows.back()[1];
        const core::Variant& usuario = rs.rows.empty() ? nenhum : rs.rows.back()[2];
        if (!a[2].IsNull() && Numero(a[2]) == Centavos(recebido) && a[3] == data &&
            a[4] == tipo && a[5] == usuario)
            return;
    }
    if (rs.rows.empty()) {
        sessao.Execute("UPDATE ORVEX_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 0, DATA_BAIXA = NULL, CODIGO_TIPO_BAIXA = NULL, "
                       "USUARIO_BAIXA = NULL WHERE SEQUENCIAL_TITULO_RECEBER = :K",
                       binds);
        return;
    }
    const auto& ultima = rs.rows.back();
    // the settlement date as the check above took it: a date of no row (Null) inside a CASE would
    // reach PostgreSQL as text
    db::BindList novos{{"K", titulo}, {"R", core::Variant(Centavos(recebido))}, {"D", data}, {"T", ultima[1]},
                       {"U", ultima[2]}};
    sessao.Execute(
        "UPDATE ORVEX_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = :R, CODIGO_TIPO_BAIXA = :T, USUARIO_BAIXA = :U, "
        "DATA_BAIXA = :D WHERE SEQUENCIAL_TITULO_RECEBER = :K",
        novos);
}

// Every title a set of settlement rows touched, read before they go.
std::vector<core::Variant> Titulos(db::engine::Session& sessao, const std::string& sql, db::BindList& binds) {
    std::vector<core::Variant> r;
    for (const auto& linha : sessao.Execute(sql, binds).rows) r.push_back(linha[0]);
    return r;
}

// The origin titles of the conversion bound as :C.
std::vector<core::Variant> Origens(db::engine::Session& sessao, db::BindList& binds) {
    return Titulos(sessao,
                   "SELECT DISTINCT SEQUENCIAL_TITULO_ORIGEM FROM ORVEX_FIN.ITEM_CONVERSAO_RECEBER "
                   "WHERE SEQUENCIAL_CONVERSAO = :C AND SEQUENCIAL_TITULO_ORIGEM IS NOT NULL",
                   binds);
}

}  // namespace

void RegisterRoutinesTituloReceber(db::engine::Catalog& catalog) {
    // Who owes the title, as the lists of titles show it: the client's name, else the title's
    // number; Null for an unknown title.
    catalog.Register(Funcao("ORVEX_FIN.DESCRICAO_TITULO_RECEBER", {Entrada("P_SEQUENCIAL")}, [](CallContext& ctx) {
        if (ctx.args[0].IsNull()) return core::Variant();
        db::BindList binds{{"K", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT NVL(C.RAZAO_SOCIAL, T.NUMERO_TITULO) FROM ORVEX_FIN.TITULO_RECEBER T LEFT JOIN ORVEX_FIN.CLIENTE C "
            "ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE WHERE T.SEQUENCIAL_TITULO_RECEBER = :K",
            binds);
        return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
    }));
    // Value less what was received and the rebate; Null for an unknown title.
    catalog.Register(Funcao("ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO", {Entrada("P_SEQUENCIAL")}, [](CallContext& ctx) {
        const Titulo t = LeTitulo(ctx);
        return t.existe ? core::Variant(Aberto(t)) : core::Variant();
    }));
    // What the receipts paid of the title's face value: what was received, without the fine and
    // interest paid over it, so never more than the value; the rebate is not received. Null for
    // an unknown title.
    catalog.Register(Funcao("ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_NOMINAL", {Entrada("P_SEQUENCIAL")},
                            [](CallContext& ctx) {
                                const Titulo t = LeTitulo(ctx);
                                return t.existe ? core::Variant(Centavos(std::min(t.recebido, t.valor)))
                                                : core::Variant();
                            }));
    // What the client owes at the date (today without one): open value, fine and interest
    // when overdue; and the fine, the interest and the days late on their own.
    catalog.Register(FuncaoTituloData("ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO",
                                      [](const Titulo& t, const core::Variant& d) { return Atualizado(t, d); }));
    catalog.Register(FuncaoTituloData("ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_MULTA", Multa));
    catalog.Register(FuncaoTituloData("ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_MORA", Mora));
    catalog.Register(FuncaoTituloData("ORVEX_FIN.PKG_TITULO_RECEBER.DIAS_ATRASO", Atraso));
    // What was received on the title up to the date; the index is the title's own, so the
    // amount needs no conversion.
    catalog.Register(Funcao("ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO",
                            {Entrada("P_SEQUENCIAL"), Entrada("P_DATA"), Entrada("P_CODIGO_INDICE")},
                            [](CallContext& ctx) {
                                const Titulo t = LeTitulo(ctx);
                                if (!t.existe) return core::Variant();
                                if (!t.baixa.IsNull() && !ctx.args[1].IsNull() &&
                                    t.baixa.AsDateTime().DateOf() > ctx.args[1].AsDateTime())
                                    return core::Variant(0.0);
                                return core::Variant(Centavos(t.recebido));
                            }));
    // Nothing in these modules cancels part of a title, so no title has a cancelled value.
    catalog.Register(Funcao("ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO", {Entrada("P_SEQUENCIAL")},
                            [](CallContext& ctx) {
                                return LeTitulo(ctx).existe ? core::Variant(0.0) : core::Variant();
                            }));
    // The national-currency value of a title kept in another index: its value at the index's
    // quotation of the date plus the exchange profit or loss already recorded on it.
    catalog.Register(Funcao(
        "ORVEX_FIN.VALOR_TITULO_LUCRO_PERDA", {Entrada("P_SEQUENCIAL"), Entrada("P_DATA")}, [](CallContext& ctx) {
            db::BindList binds{{"K", ctx.args[0]}, {"D", ctx.args[1]}};
            auto rs = ctx.session.Execute(
                "SELECT T.VALOR * ORVEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :D) + NVL(T.VALOR_LUCRO_PERDA, 0) "
                "FROM ORVEX_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :K",
                binds);
            return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
        }));
    // 1 when the session user may use the instruction: one reserved to some users is theirs
    // only, any other is everyone's. An unknown code is nobody's.
    catalog.Register(Funcao(
        "ORVEX_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO", {Entrada("P_CODIGO_INSTRUCAO")}, [](CallContext& ctx) {
            if (ctx.args[0].IsNull()) return core::Variant(int64_t{0});
            db::BindList binds{{"C", ctx.args[0]}};
            auto rs = ctx.session.Execute(
                "SELECT COUNT(*), (SELECT COUNT(*) FROM ORVEX_FIN.INSTRUCAO_COBRANCA_USUARIO U "
                "WHERE U.CODIGO_INSTRUCAO_COBRANCA = :C), (SELECT COUNT(*) FROM ORVEX_FIN.INSTRUCAO_COBRANCA_USUARIO U "
                "WHERE U.CODIGO_INSTRUCAO_COBRANCA = :C AND U.USUARIO = TRIM(USER)) "
                "FROM ORVEX_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :C",
                binds);
            const auto& r = rs.rows[0];
            const bool existe = r[0].AsInteger() > 0;
            const bool livre = r[1].AsInteger() == 0;
            return core::Variant(int64_t{existe && (livre || r[2].AsInteger() > 0) ? 1 : 0});
        }));
    // 1 when the session user may settle receivables with the type: an active receivable
    // type reserved to some users is theirs only, any other is everyone's.
    catalog.Register(Funcao(
        "ORVEX_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO", {Entrada("P_CODIGO_TIPO_BAIXA")}, [](CallContext& ctx) {
            if (ctx.args[0].IsNull()) return core::Variant(int64_t{0});
            db::BindList binds{{"C", ctx.args[0]}};
            auto rs = ctx.session.Execute(
                "SELECT COUNT(*), (SELECT COUNT(*) FROM ORVEX_FIN.TIPO_BAIXA_USUARIO U WHERE U.CODIGO_TIPO_BAIXA = :C), "
                "(SELECT COUNT(*) FROM ORVEX_FIN.TIPO_BAIXA_USUARIO U WHERE U.CODIGO_TIPO_BAIXA = :C "
                "AND U.USUARIO = TRIM(USER)) FROM ORVEX_FIN.TIPO_BAIXA "
                "WHERE CODIGO_TIPO_BAIXA = :C AND NVL(ATIVO, 1) = 1 AND NVL(RECEBER, 1) = 1",
                binds);
            const auto& r = rs.rows[0];
            return core::Variant(int64_t{r[0].AsInteger() > 0 && (r[1].AsInteger() == 0 || r[2].AsInteger() > 0) ? 1 : 0});
        }));
    // 1 when a bank settlement of the type may credit the account.
    catalog.Register(Funcao("ORVEX_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE",
                            {Entrada("P_CODIGO_TIPO_BAIXA"), Entrada("P_SEQUENCIAL_CONTA_CORRENTE")},
                            [](CallContext& ctx) {
                                db::BindList binds{{"T", ctx.args[0]}, {"C", ctx.args[1]}};
                                auto rs = ctx.session.Execute(
                                    "SELECT COUNT(*) FROM ORVEX_FIN.TIPO_BAIXA_CONTA_CORRENTE WHERE CODIGO_TIPO_BAIXA = :T "
                                    "AND SEQUENCIAL_CONTA_CORRENTE = :C",
                                    binds);
                                return core::Variant(int64_t{rs.rows[0][0].AsInteger() > 0 ? 1 : 0});
                            }));
    // Removes a received cheque with its links and the cheque settlements it alone paid.
    Routine exclui;
    exclui.name = "ORVEX_FIN.PKG_CHEQUE_PRE.EXCLUIR";
    exclui.isFunction = false;
    exclui.params = {Entrada("P_SEQUENCIAL_CHEQUE_PRE")};
    exclui.body = [](CallContext& ctx) {
        db::BindList binds{{"C", ctx.args[0]}};
        const auto titulos = Titulos(ctx.session,
                                     "SELECT DISTINCT R.SEQUENCIAL_TITULO_RECEBER FROM ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE R, "
                                     "ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE L WHERE L.SEQUENCIAL_RECEBIMENTO_CHEQUE = "
                                     "R.SEQUENCIAL_RECEBIMENTO_CHEQUE AND L.SEQUENCIAL_CHEQUE_PRE = :C",
                                     binds);
        ctx.session.Execute(
            "DELETE FROM ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE R WHERE R.SEQUENCIAL_RECEBIMENTO_CHEQUE IN "
            "(SELECT L.SEQUENCIAL_RECEBIMENTO_CHEQUE FROM ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE L WHERE L.SEQUENCIAL_CHEQUE_PRE = :C) "
            "AND NOT EXISTS (SELECT 1 FROM ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE O WHERE O.SEQUENCIAL_RECEBIMENTO_CHEQUE = "
            "R.SEQUENCIAL_RECEBIMENTO_CHEQUE AND O.SEQUENCIAL_CHEQUE_PRE <> :C)",
            binds);
        ctx.session.Execute("DELETE FROM ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE WHERE SEQUENCIAL_CHEQUE_PRE = :C", binds);
        ctx.session.Execute("DELETE FROM ORVEX_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :C", binds);
        for (const auto& t : titulos) AtualizaBaixa(ctx.session, t);
        return core::Variant();
    };
    catalog.Register(std::move(exclui));
    // The settled state of a title kept from what settlement rows it has, in the caller's
    // transaction.
    catalog.Register(Procedimento("ORVEX_FIN.PKG_TITULO_RECEBER.ATUALIZA_BAIXA", {Entrada("P_SEQUENCIAL")},
                                  [](CallContext& ctx) { AtualizaBaixa(ctx.session, ctx.args[0]); }));
    // Whoever writes or deletes a settlement row, the titles it belongs to follow; a title
    // settled without rows is left as it is.
    for (const char* tabela :
         {"ORVEX_FIN.RECEBIMENTO_TITULO", "ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE", "ORVEX_FIN.RECEBIMENTO_FATURA"})
        catalog.RegisterRowHook(tabela, "ORVEX_FIN.PKG_TITULO_RECEBER.ATUALIZA_BAIXA", "SEQUENCIAL_TITULO_RECEBER");
    // A recorded conversion settles its origin titles: each gets a settlement of the conversion's
    // type for what its item carried, and its settled state from its settlements.
    catalog.Register(Procedimento(
        "ORVEX_FIN.PKG_TITULO_RECEBER.LIQUIDA_CONVERSAO", {Entrada("P_SEQUENCIAL_CONVERSAO")}, [](CallContext& ctx) {
            db::BindList binds{{"C", ctx.args[0]}};
            const auto origens = Origens(ctx.session, binds);
            ctx.session.Execute(
                "INSERT INTO ORVEX_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, "
                "CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO, USUARIO, DATA_CRIACAO) "
                "SELECT ORVEX_FIN.SQ_RECEBIMENTO_FATURA.NEXTVAL, I.SEQUENCIAL_TITULO_ORIGEM, C.CODIGO_TIPO_BAIXA, C.DATA, "
                "I.VALOR, I.VALOR, USER, SYSDATE FROM ORVEX_FIN.ITEM_CONVERSAO_RECEBER I, ORVEX_FIN.CONVERSAO_TITULO_RECEBER C "
                "WHERE C.SEQUENCIAL_CONVERSAO = :C AND I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO "
                "AND I.SEQUENCIAL_TITULO_ORIGEM IS NOT NULL",
                binds);
            for (const auto& t : origens) AtualizaBaixa(ctx.session, t);
        }));
    // A cancelled conversion: its new titles go, and its origin titles lose the conversion's
    // settlements and get their state back from what is left.
    catalog.Register(Procedimento(
        "ORVEX_FIN.PKG_TITULO_RECEBER.CANCELA_CONVERSAO", {Entrada("P_SEQUENCIAL_CONVERSAO")}, [](CallContext& ctx) {
            db::BindList binds{{"C", ctx.args[0]}};
            const auto origens = Origens(ctx.session, binds);
            ctx.session.Execute(
                "DELETE FROM ORVEX_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT I.SEQUENCIAL_TITULO_ORIGEM "
                "FROM ORVEX_FIN.ITEM_CONVERSAO_RECEBER I WHERE I.SEQUENCIAL_CONVERSAO = :C) AND CODIGO_TIPO_BAIXA = "
                "(SELECT C.CODIGO_TIPO_BAIXA FROM ORVEX_FIN.CONVERSAO_TITULO_RECEBER C WHERE C.SEQUENCIAL_CONVERSAO = :C)",
                binds);
            ctx.session.Execute(
                "DELETE FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT I.SEQUENCIAL_TITULO_DESTINO "
                "FROM ORVEX_FIN.ITEM_CONVERSAO_RECEBER I WHERE I.SEQUENCIAL_CONVERSAO = :C)",
                binds);
            ctx.session.Execute("DELETE FROM ORVEX_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_CONVERSAO = :C", binds);
            ctx.session.Execute("DELETE FROM ORVEX_FIN.CONVERSAO_TITULO_RECEBER WHERE SEQUENCIAL_CONVERSAO = :C", binds);
            for (const auto& t : origens) AtualizaBaixa(ctx.session, t);
        }));
    // The accounting transaction the title's latest settlement of a kind was posted with;
    // Null when none of that kind was posted.
    catalog.Register(Funcao(
        "ORVEX_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO", {Entrada("P_SEQUENCIAL"), Entrada("P_TIPO")},
        [](CallContext& ctx) {
            if (ctx.args[0].IsNull() || ctx.args[1].IsNull()) return core::Variant();
            db::BindList binds{{"K", ctx.args[0]}, {"T", ctx.args[1]}};
            auto rs = ctx.session.Execute(
                "SELECT T.CODIGO_TRANSACAO FROM ORVEX_FIN.TRANSACAO_BAIXAS_EFETUADAS E, ORVEX_FIN.TRANSACAO_TIPO_BAIXA T "
                "WHERE T.ID_TRANSACAO_TIPO_BAIXA = E.ID_TRANSACAO_TIPO_BAIXA AND E.SEQUENCIAL_TITULO_RECEBER = :K "
                "AND T.TIPO = :T ORDER BY E.DATA DESC, E.ID_TRANSACAO_BAIXAS_EFETUADAS DESC",
                binds);
            return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
        },
        db::FieldType::Integer));
    // A due date on a Saturday or Sunday moves to the Monday after it; the company has no
    // calendar of its own here.
    catalog.Register(Funcao(
        "ORVEX_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO", {Entrada("P_CODIGO_EMPRESA"), Entrada("P_DATA")},
        [](CallContext& ctx) {
            if (ctx.args[1].IsNull()) return core::Variant();
            const core::DateTime d = ctx.args[1].AsDateTime().DateOf();
            const int dia = d.DayOfWeek();
            return core::Variant(dia == 7 ? d + 2 : dia == 1 ? d + 1 : d);
        },
        db::FieldType::DateTime));
}

}  // namespace server
