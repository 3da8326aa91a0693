// ORVEX_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO: the bank's own number of a receivable title;
// ORVEX_FIN.PARCELA and ORVEX_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE, read by the slips.
#include <cctype>
#include <cmath>
#include <string>

#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace {

bool TemNossoNumero(const core::Variant& v) {
    if (v.IsNull()) return false;
    const std::string s = v.AsString();
    return s.find_first_not_of(' ') != std::string::npos && s != ".";
}

// The digits after the title number's last "-" or "/", as three digits; "001" without them.
std::string Parcela(const std::string& numero) {
    const size_t p = numero.find_last_of("-/");
    std::string digitos;
    if (p != std::string::npos)
        for (char c : numero.substr(p + 1))
            if (c >= '0' && c <= '9') digitos += c;
    if (digitos.empty() || digitos.size() > 3 || std::stoi(digitos) == 0) return "001";
    return std::string(3 - digitos.size(), '0') + digitos;
}

}  // namespace

void RegisterRoutinesNossoNumero(db::engine::Catalog& catalog) {
    // GERANOSSONUMERO(title): leaves the own number in the title's NUMERO_TITULO_BANCO. A title
    // that has one (neither empty nor ".") keeps it, so printing a slip again never renumbers
    // it; otherwise it takes the next number of its bank (TIPO_NUMERACAO_BOLETO "B", the
    // default) or of its account ("C": the title's own account, else the bank's default one),
    // and that counter moves on in the same transaction.
    db::engine::Routine r;
    r.name = "ORVEX_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO";
    r.isFunction = false;
    r.params = {db::engine::RoutineParam{"P_SEQUENCIAL_TITULO_RECEBER", false, false, {}}};
    r.body = [](db::engine::CallContext& ctx) {
        db::BindList titulo{{"T", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT T.NUMERO_TITULO_BANCO, T.CODIGO_BANCO, NVL(B.TIPO_NUMERACAO_BOLETO, 'B'),"
            " NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)"
            " FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_FIN.BANCO B"
            " WHERE T.SEQUENCIAL_TITULO_RECEBER = :T AND B.CODIGO_BANCO (+) = T.CODIGO_BANCO",
            titulo);
        if (rs.rows.empty())
            throw core::DatabaseError(20001, "ORA-20001: Título a receber " + ctx.args[0].AsString() + " inexistente.");
        const auto& linha = rs.rows[0];
        if (TemNossoNumero(linha[0])) return core::Variant();
        if (linha[1].IsNull())
            throw core::DatabaseError(20002, "ORA-20002: O título " + ctx.args[0].AsString() + " não tem banco.");
        const bool daConta = linha[2].AsString() == "C";
        if (daConta && linha[3].IsNull())
            throw core::DatabaseError(20003, "ORA-20003: O título " + ctx.args[0].AsString() + " não tem conta corrente.");
        db::BindList dono{{"K", daConta ? linha[3] : linha[1]}};
        const std::string tabela = daConta ? "ORVEX_FIN.CONTA_CORRENTE" : "ORVEX_FIN.BANCO";
        const std::string onde = daConta ? " WHERE SEQUENCIAL_CONTA_CORRENTE = :K" : " WHERE CODIGO_BANCO = :K";
        ctx.session.Execute("UPDATE " + tabela + " SET NUMERO_BOLETO = NVL(NUMERO_BOLETO, 0) + 1" + onde, dono);
        auto proximo = ctx.session.Execute("SELECT NUMERO_BOLETO FROM " + tabela + onde, dono);
        const double numero = proximo.rows.at(0)[0].AsFloat();
        db::BindList novo{{"N", core::Variant(std::to_string(static_cast<long long>(std::llround(numero))))},
                          {"T", ctx.args[0]}};
        ctx.session.Execute("UPDATE ORVEX_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = :N WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                            novo);
        return core::Variant();
    };
    catalog.Register(std::move(r));

    // PARCELA(title): the instalment of the title as its slip prints it, three digits.
    db::engine::Routine parcela;
    parcela.name = "ORVEX_FIN.PARCELA";
    parcela.isFunction = true;
    parcela.params = {db::engine::RoutineParam{"P_SEQUENCIAL_TITULO_RECEBER", false, false, {}}};
    parcela.body = [](db::engine::CallContext& ctx) {
        db::BindList titulo{{"T", ctx.args[0]}};
        auto rs = ctx.session.Execute("SELECT NUMERO_TITULO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                                      titulo);
        return core::Variant(Parcela(rs.rows.empty() ? std::string() : rs.rows[0][0].AsString()));
    };
    catalog.Register(std::move(parcela));

    // FORMATA_CODIGO_CEDENTE(bank, code and digit): the beneficiary code as the bank's files
    // and slips show it: letters and digits only.
    db::engine::Routine cedente;
    cedente.name = "ORVEX_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE";
    cedente.isFunction = true;
    cedente.params = {db::engine::RoutineParam{"P_CODIGO_BANCO", false, false, {}},
                      db::engine::RoutineParam{"P_CODIGO_CEDENTE", false, false, {}}};
    cedente.body = [](db::engine::CallContext& ctx) {
        std::string codigo;
        for (char c : ctx.args[1].AsString())
            if (std::isalnum(static_cast<unsigned char>(c))) codigo += c;
        return codigo.empty() ? core::Variant() : core::Variant(codigo);
    };
    catalog.Register(std::move(cedente));
}

}  // namespace server
