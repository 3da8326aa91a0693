// ORVEX_FIN.PKG_OCORRENCIA_PAGAR: who may use an occurrence kind, and the stand-in of the
// trigger that makes a title-updating occurrence change its title.
#include <cctype>
#include <string>

#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace {

using db::engine::CallContext;

std::string Texto(const core::Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }

bool Bissexto(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

// A date complement as "DD/MM/YYYY": typed with or without the separators; anything that is
// no calendar date is refused, so the history row is not stored.
std::string DataDoComplemento(const std::string& complemento) {
    std::string d;
    for (char c : complemento)
        if (std::isdigit(static_cast<unsigned char>(c))) d += c;
    const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.size() == 8) {
        const int dia = std::stoi(d.substr(0, 2)), mes = std::stoi(d.substr(2, 2)), ano = std::stoi(d.substr(4));
        if (mes >= 1 && mes <= 12 && ano >= 1900 && dia >= 1 &&
            dia <= dias[mes - 1] + (mes == 2 && Bissexto(ano) ? 1 : 0))
            return d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4);
    }
    throw core::DatabaseError(20001, "ORA-20001: Data inválida no complemento da ocorrência: " + complemento);
}

// The title column a kind changes: "U" the number, "R" the bank's number, a date kind the
// due date; empty for kinds that change nothing here.
std::string Campo(const std::string& tipo, const std::string& campo) {
    if (tipo == "D") return "DATA_VENCIMENTO";
    if (tipo == "C" && campo == "U") return "NUMERO_TITULO";
    if (tipo == "C" && campo == "R") return "NUMERO_TITULO_BANCO";
    return {};
}

std::string Leitura(const std::string& campo) {
    return campo == "DATA_VENCIMENTO" ? "TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY')" : campo;
}

void Escreve(CallContext& ctx, const std::string& campo, const core::Variant& titulo, const std::string& valor) {
    const std::string expr = campo == "DATA_VENCIMENTO" ? "TO_DATE(:V, 'DD/MM/YYYY')" : ":V";
    db::BindList b{{"T", titulo}, {"V", valor.empty() ? core::Variant() : core::Variant(valor)}};
    ctx.session.Execute("UPDATE ORVEX_FIN.TITULO_PAGAR SET " + campo + " = " + expr +
                            " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                        b);
}

// Undoes what removed history rows changed, newest first, then applies the rows not yet
// applied (or whose complement changed), oldest first.
void AtualizaTitulos(CallContext& ctx) {
    db::BindList nenhum;
    auto removidas = ctx.session.Execute(
        "SELECT A.ID_HISTORICO_OCORRENCIA, A.SEQUENCIAL_TITULO_PAGAR, A.CAMPO, A.VALOR_ANTERIOR "
        "FROM ORVEX_FIN.HISTORICO_OCORRENCIA_APLICADA A WHERE NOT EXISTS (SELECT 1 FROM ORVEX_FIN.HISTORICO_OCORRENCIA H "
        "WHERE H.ID_HISTORICO_OCORRENCIA = A.ID_HISTORICO_OCORRENCIA) ORDER BY A.ID_HISTORICO_OCORRENCIA DESC",
        nenhum);
    for (const auto& r : removidas.rows) {
        Escreve(ctx, Texto(r[2]), r[1], Texto(r[3]));
        db::BindList b{{"H", r[0]}};
        ctx.session.Execute("DELETE FROM ORVEX_FIN.HISTORICO_OCORRENCIA_APLICADA WHERE ID_HISTORICO_OCORRENCIA = :H", b);
    }
    auto pendentes = ctx.session.Execute(
        "SELECT H.ID_HISTORICO_OCORRENCIA, H.SEQUENCIAL_TITULO_PAGAR, H.COMPLEMENTO, O.TIPO_COMPLEMENTO, "
        "O.CAMPO_MODIFICACAO, A.VALOR_APLICADO, A.ID_HISTORICO_OCORRENCIA "
        "FROM ORVEX_FIN.HISTORICO_OCORRENCIA H, ORVEX_FIN.OCORRENCIA_PAGAR O, ORVEX_FIN.HISTORICO_OCORRENCIA_APLICADA A "
        "WHERE O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR AND NVL(O.ATUALIZA_TITULO, 0) = 1 "
        "AND (O.TIPO_COMPLEMENTO = 'D' OR (O.TIPO_COMPLEMENTO = 'C' AND O.CAMPO_MODIFICACAO IN ('U', 'R'))) "
        "AND A.ID_HISTORICO_OCORRENCIA (+) = H.ID_HISTORICO_OCORRENCIA "
        "AND (A.ID_HISTORICO_OCORRENCIA IS NULL OR NVL(A.VALOR_APLICADO, '-') <> NVL(H.COMPLEMENTO, '-')) "
        "ORDER BY H.DATA_CRIACAO, H.ID_HISTORICO_OCORRENCIA",
        nenhum);
    for (const auto& r : pendentes.rows) {
        const std::string campo = Campo(Texto(r[3]), Texto(r[4]));
        const std::string valor = campo == "DATA_VENCIMENTO" ? DataDoComplemento(Texto(r[2])) : Texto(r[2]);
        db::BindList t{{"T", r[1]}};
        auto antes = ctx.session.Execute(
            "SELECT " + Leitura(campo) + " FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T", t);
        if (antes.rows.empty()) continue;
        Escreve(ctx, campo, r[1], valor);
        if (r[6].IsNull()) {
            db::BindList a{{"H", r[0]}, {"T", r[1]}, {"C", core::Variant(campo)}, {"A", antes.rows[0][0]}, {"V", r[2]}};
            ctx.session.Execute(
                "INSERT INTO ORVEX_FIN.HISTORICO_OCORRENCIA_APLICADA (ID_HISTORICO_OCORRENCIA, SEQUENCIAL_TITULO_PAGAR, "
                "CAMPO, VALOR_ANTERIOR, VALOR_APLICADO) VALUES (:H, :T, :C, :A, :V)",
                a);
        } else {  // a changed complement: the value before the occurrence stays the one to put back
            db::BindList a{{"H", r[0]}, {"V", r[2]}};
            ctx.session.Execute(
                "UPDATE ORVEX_FIN.HISTORICO_OCORRENCIA_APLICADA SET VALOR_APLICADO = :V WHERE ID_HISTORICO_OCORRENCIA = :H", a);
        }
    }
}

}  // namespace

void RegisterRoutinesOcorrenciaPagar(db::engine::Catalog& catalog) {
    const std::string pkg = "ORVEX_FIN.PKG_OCORRENCIA_PAGAR.";
    db::engine::Routine p;
    p.name = pkg + "PERMISSAO_USUARIO";
    p.isFunction = true;
    p.params = {db::engine::RoutineParam{"P_ID_OCORRENCIA_PAGAR", false, false, {}}};
    p.body = [](CallContext& ctx) {
        db::BindList b{{"K", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM ORVEX_FIN.OCORRENCIA_PAGAR_USUARIO U WHERE U.ID_OCORRENCIA_PAGAR = :K) "
            "OR EXISTS (SELECT 1 FROM ORVEX_FIN.OCORRENCIA_PAGAR_USUARIO U WHERE U.ID_OCORRENCIA_PAGAR = :K "
            "AND U.USUARIO = UPPER(TRIM(USER))) THEN 1 ELSE 0 END FROM DUAL",
            b);
        return rs.rows[0][0];
    };
    catalog.Register(std::move(p));
    db::engine::Routine h;
    h.name = pkg + "ATUALIZA_TITULOS";
    h.isFunction = false;
    h.body = [](CallContext& ctx) {
        AtualizaTitulos(ctx);
        return core::Variant();
    };
    catalog.Register(std::move(h));
    catalog.RegisterRowHook("ORVEX_FIN.HISTORICO_OCORRENCIA", pkg + "ATUALIZA_TITULOS");
}

}  // namespace server
