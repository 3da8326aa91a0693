#include "server/Routines.h"
#include "server/RoutinesComuns.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"

namespace server {

namespace {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

core::Variant Variable(CallContext& ctx, const char* name) {
    auto it = ctx.state.variables.find(name);
    return it == ctx.state.variables.end() ? core::Variant() : it->second;
}

// A company code as the NUMBER parameter receives it: text converted (either decimal
// mark), and a whole number kept as an integer so that callers read an Integer back.
core::Variant CompanyCode(const core::Variant& in) {
    core::Variant v = in;
    if (v.IsString()) {
        auto text = core::text::StringReplaceAll(core::text::Trim(v.StringRef()), ",", ".");
        char* end = nullptr;
        double d = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0') throw core::DatabaseError(1722, "ORA-01722: invalid number");
        v = d;
    }
    if (v.Type() == core::VarType::Double) {
        double d = v.DoubleRef();
        if (std::fabs(d) < 9.0e15 && d == std::floor(d)) return static_cast<int64_t>(d);
    }
    return v;
}

core::Variant UserRight(CallContext& ctx, const char* column) {
    db::BindList binds{{"U", ctx.state.user}};
    auto rs = ctx.session.Execute(std::string("SELECT ") + column + " FROM ORVEX.USUARIO WHERE USERNAME = :U", binds);
    return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
}

// Pending accounting inconsistencies live in session memory, not in a table, so that the
// rollback of the failed posting does not take them away. One row per line, fields
// separated by 0x1F, each field tagged: N null, F number, D date (day number), T text.
std::string EncodeField(const core::Variant& v) {
    switch (v.Type()) {
        case core::VarType::Null:
            return "N";
        case core::VarType::Int64:
        case core::VarType::Double:
        case core::VarType::Boolean:
            return "F" + core::text::ShortestNumber(v.AsFloat());
        case core::VarType::DateTime:
            return "D" + core::text::ShortestNumber(v.DateRef().Value());
        default: {
            auto text = v.AsString();
            for (char& c : text)
                if (c == '\x1e' || c == '\x1f') c = ' ';
            return "T" + text;
        }
    }
}

core::Variant DecodeField(const std::string& f) {
    if (f.empty() || f[0] == 'N') return core::Variant();
    auto rest = f.substr(1);
    if (f[0] == 'F') return std::strtod(rest.c_str(), nullptr);
    if (f[0] == 'D') return core::DateTime(std::strtod(rest.c_str(), nullptr));
    return rest;
}

std::vector<std::vector<core::Variant>> PendingInconsistencies(CallContext& ctx) {
    std::vector<std::vector<core::Variant>> rows;
    auto v = Variable(ctx, kVarInconsistencias);
    if (v.IsNull()) return rows;
    for (const auto& line : core::text::Split(v.AsString(), '\x1e')) {
        if (line.empty()) continue;
        std::vector<core::Variant> row;
        for (const auto& field : core::text::Split(line, '\x1f')) row.push_back(DecodeField(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool StartsWithOraPrefix(std::string_view s) {
    if (s.size() < 10 || s.substr(0, 4) != "ORA-") return false;
    for (size_t i = 4; i < 9; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return s[9] == ':';
}

Routine Procedure(std::string name, std::vector<RoutineParam> params, std::function<void(CallContext&)> body) {
    Routine r;
    r.name = std::move(name);
    r.isFunction = false;
    r.params = std::move(params);
    r.body = [body = std::move(body)](CallContext& ctx) {
        body(ctx);
        return core::Variant();
    };
    return r;
}

Routine Function(std::string name, std::vector<RoutineParam> params,
                 std::function<core::Variant(CallContext&)> body) {
    Routine r;
    r.name = std::move(name);
    r.params = std::move(params);
    r.body = std::move(body);
    return r;
}

RoutineParam In(std::string name) {
    RoutineParam p;
    p.name = std::move(name);
    return p;
}

}  // namespace

std::string StripErrorPrefixes(std::string_view text, std::vector<int>* codes) {
    std::string_view rest = text;
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
    if (!StartsWithOraPrefix(rest)) return std::string(text);
    while (StartsWithOraPrefix(rest)) {
        if (codes) codes->push_back(std::stoi(std::string(rest.substr(4, 5))));
        rest.remove_prefix(10);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    }
    // The lines after the message that start with ORA- are the server's call stack.
    std::string out;
    size_t pos = 0;
    bool first = true;
    while (pos <= rest.size()) {
        size_t nl = rest.find('\n', pos);
        auto line = rest.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        if (!first && StartsWithOraPrefix(line)) break;
        if (!first) out += '\n';
        out += line;
        first = false;
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    return core::text::TrimRight(out);
}

void RegisterRoutines(db::engine::Catalog& catalog) {
    catalog.RegisterVariable(kVarEmpresa, core::Variant());
    catalog.RegisterVariable(kVarUsuario, core::Variant());
    catalog.RegisterVariable(kVarReplicationMode, core::Variant(int64_t{0}));

    // The current company of the session: Null until SET_EMPRESA; callers read it as an
    // integer (RetornaEmpresa) and filter every company-bound query by it.
    catalog.Register(Function("ORVEX.PKG_ORVEX.GET_EMPRESA", {},
                              [](CallContext& ctx) { return Variable(ctx, kVarEmpresa); }));
    // Makes a company current for the rest of the session; no check on the code, as the
    // callers (after-connect, company pick lists) pass codes they just read.
    catalog.Register(Procedure("ORVEX.PKG_ORVEX.SET_EMPRESA", {In("P_EMPRESA")}, [](CallContext& ctx) {
        ctx.state.variables[kVarEmpresa] = CompanyCode(ctx.args[0]);
    }));
    // The user that package code records as the author of what it writes (cancellations).
    catalog.Register(Procedure("ORVEX.PKG_ORVEX.SET_USUARIO", {In("P_USUARIO")}, [](CallContext& ctx) {
        ctx.state.variables[kVarUsuario] = ctx.args[0];
    }));
    catalog.Register(Function("ORVEX.PKG_ORVEX.GET_USUARIO", {}, [](CallContext& ctx) {
        auto v = Variable(ctx, kVarUsuario);
        return v.IsNull() ? core::Variant(ctx.state.user) : v;
    }));
    // Rights of the session user, from ORVEX.USUARIO: 1 denies; Null (no row, or no value)
    // and 0 allow. Callers wrap them in NVL(..., 0).
    catalog.Register(Function("ORVEX.PKG_ORVEX.GET_NO_INSERT", {},
                              [](CallContext& ctx) { return UserRight(ctx, "NO_INSERT"); }));
    catalog.Register(Function("ORVEX.PKG_ORVEX.GET_NO_UPDATE", {},
                              [](CallContext& ctx) { return UserRight(ctx, "NO_UPDATE"); }));
    catalog.Register(Function("ORVEX.PKG_ORVEX.GET_NO_DELETE", {},
                              [](CallContext& ctx) { return UserRight(ctx, "NO_DELETE"); }));

    // 1 when the session user may work for the company (ORVEX.USUARIO_EMPRESA), else 0;
    // company pick lists keep the rows where it is 1.
    catalog.Register(Function("ORVEX.PERMISSAO_EMPRESA", {In("P_CODIGO_EMPRESA")}, [](CallContext& ctx) {
        if (ctx.args[0].IsNull()) return core::Variant(int64_t{0});
        db::BindList binds{{"U", ctx.state.user}, {"E", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT COUNT(*) FROM ORVEX.USUARIO_EMPRESA WHERE USERNAME = :U AND CODIGO_EMPRESA = :E", binds);
        return core::Variant(int64_t{rs.rows[0][0].AsInteger() > 0 ? 1 : 0});
    }));

    // The text the error window shows for a raw server message: the message without its
    // ORA- prefixes and call stack, or the Portuguese text of ORVEX.MENSAGEM_ERRO for its
    // code (the innermost code with a text wins). Application errors (-20000 to -20999)
    // already carry their own text. A message that is not a server error comes back as is.
    catalog.Register(Function("ORVEX.PKG_ERRO.MENSAGEM_ERRO", {In("P_MENSAGEM")}, [](CallContext& ctx) {
        if (ctx.args[0].IsNull()) return core::Variant();
        std::vector<int> codes;
        auto message = StripErrorPrefixes(ctx.args[0].AsString(), &codes);
        for (auto it = codes.rbegin(); it != codes.rend(); ++it) {
            if (*it >= 20000 && *it <= 20999) continue;
            try {
                db::BindList binds{{"C", int64_t{*it}}};
                auto rs = ctx.session.Execute("SELECT MENSAGEM FROM ORVEX.MENSAGEM_ERRO WHERE CODIGO = :C", binds);
                if (!rs.rows.empty() && !rs.rows[0][0].IsNull()) return rs.rows[0][0];
            } catch (const core::DatabaseError&) {
                break;  // no translation table: the plain message will do
            }
        }
        return core::Variant(message);
    }));
    // The translation of a message raised by a server package (ORVEX.MENSAGEM_PACOTE),
    // Null when there is none; callers then keep the untranslated text.
    catalog.Register(Function("ORVEX.PKG_ERRO.MENSAGEM_PKG", {In("P_MENSAGEM")}, [](CallContext& ctx) {
        if (ctx.args[0].IsNull()) return core::Variant();
        auto key = core::text::Trim(StripErrorPrefixes(ctx.args[0].AsString()));
        try {
            db::BindList binds{{"M", key}};
            auto rs = ctx.session.Execute(
                "SELECT MENSAGEM FROM ORVEX.MENSAGEM_PACOTE WHERE MENSAGEM_ORIGINAL = :M", binds);
            if (!rs.rows.empty()) return rs.rows[0][0];
        } catch (const core::DatabaseError&) {
        }
        return core::Variant();
    }));

    // Writes between enable and disable are not to be replicated: a session flag that
    // replication code reads; disable clears it even when it was never set.
    catalog.Register(Procedure("ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE", {}, [](CallContext& ctx) {
        ctx.state.variables[kVarReplicationMode] = int64_t{1};
    }));
    catalog.Register(Procedure("ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE", {}, [](CallContext& ctx) {
        ctx.state.variables[kVarReplicationMode] = int64_t{0};
    }));
    catalog.Register(Function("ORVEX.PKG_RPL.REPLICATION_MODE", {},
                              [](CallContext& ctx) { return Variable(ctx, kVarReplicationMode); }));

    // The session settings every client relies on: dates typed and shown as DD/MM/YYYY,
    // decimal comma, Portuguese month names.
    catalog.Register(Procedure("ORVEX.SET_NLS_PARAMETERS", {}, [](CallContext& ctx) {
        ctx.session.Execute("ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY'");
        ctx.session.Execute("ALTER SESSION SET NLS_NUMERIC_CHARACTERS = ',.'");
        ctx.session.Execute("ALTER SESSION SET NLS_DATE_LANGUAGE = 'BRAZILIAN PORTUGUESE'");
    }));
    // Accounting inconsistencies. The posting routines register what failed with
    // REGISTRA_INCONSISTENCIA (kept by the session, whatever is rolled back);
    // GRAVA_INCONSISTENCIA moves them into ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO, where the
    // error handler lists them; ZERA_INCONSISTENCIA forgets those not yet moved.
    catalog.RegisterVariable(kVarInconsistencias, core::Variant());
    catalog.Register(Procedure("ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA",
                               {In("P_CODIGO_EMPRESA"), In("P_DATA"), In("P_CHAVE"), In("P_ESPECIE"),
                                In("P_DOCUMENTO"), In("P_DESCRICAO_ERRO")},
                               [](CallContext& ctx) {
                                   std::string line;
                                   for (size_t i = 0; i < ctx.args.size(); ++i)
                                       line += (i ? "\x1f" : "") + EncodeField(ctx.args[i]);
                                   auto current = Variable(ctx, kVarInconsistencias);
                                   ctx.state.variables[kVarInconsistencias] =
                                       (current.IsNull() ? std::string() : current.AsString()) + line + "\x1e";
                               }));
    catalog.Register(Procedure("ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", {}, [](CallContext& ctx) {
        for (const auto& row : PendingInconsistencies(ctx)) {
            db::BindList binds;
            const char* names[] = {"E", "DT", "C", "ES", "DOC", "DE"};
            for (size_t i = 0; i < 6; ++i) binds.push_back({names[i], i < row.size() ? row[i] : core::Variant()});
            ctx.session.Execute(
                "INSERT INTO ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO "
                "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (:E, :DT, :C, :ES, :DOC, :DE)",
                binds);
        }
        ctx.state.variables[kVarInconsistencias] = core::Variant();
    }));
    catalog.Register(Procedure("ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", {}, [](CallContext& ctx) {
        ctx.state.variables[kVarInconsistencias] = core::Variant();
    }));
    // These change the session's own state, no stored row: read-only logins call them too.
    for (const char* name : {"ORVEX.PKG_ORVEX.SET_EMPRESA", "ORVEX.PKG_ORVEX.SET_USUARIO", "ORVEX.SET_NLS_PARAMETERS",
                             "ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE", "ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE",
                             "ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA",
                             "ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"}) {
        Routine r = *catalog.Find(name);
        r.effect = Routine::Effect::ReadsOnly;
        catalog.Register(std::move(r));
    }
}

db::engine::Routine FuncaoServidor(const std::string& nome, std::vector<db::engine::RoutineParam> params,
                                   std::function<core::Variant(db::engine::CallContext&)> corpo) {
    db::engine::Routine r;
    r.name = nome;
    r.isFunction = true;
    r.params = std::move(params);
    r.body = std::move(corpo);
    return r;
}

db::engine::RoutineParam ParametroEntrada(const char* nome) { return {nome, false, false, {}}; }
db::engine::RoutineParam ParametroOpcional(const char* nome) { return {nome, false, true, {}}; }

db::engine::Routine RotinaServidor(const char* nome, bool funcao, std::vector<const char*> params,
                                   std::function<core::Variant(CallContext&)> corpo) {
    db::engine::Routine r;
    r.name = nome;
    r.isFunction = funcao;
    for (const char* p : params) r.params.push_back(ParametroEntrada(p));
    r.body = std::move(corpo);
    return r;
}

db::engine::Routine ProcedimentoServidor(const char* nome, std::vector<const char*> params,
                                         std::function<void(CallContext&)> corpo) {
    return RotinaServidor(nome, false, std::move(params), [corpo = std::move(corpo)](CallContext& ctx) {
        corpo(ctx);
        return core::Variant();
    });
}

core::Variant EscalarServidor(CallContext& ctx, const std::string& sql, db::BindList binds) {
    auto rs = ctx.session.Execute(sql, binds);
    return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
}

double NumeroOuZeroServidor(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

void RecusaServidor(const std::string& texto) { throw core::DatabaseError(20001, "ORA-20001: " + texto); }

core::Variant ValoresJuntos(CallContext& ctx, const std::string& sql, db::BindList binds) {
    auto rs = ctx.session.Execute(sql, binds);
    std::string texto;
    for (const auto& linha : rs.rows) {
        if (linha[0].IsNull()) continue;
        if (!texto.empty()) texto += ", ";
        texto += linha[0].AsString();
    }
    return texto.empty() ? core::Variant() : core::Variant(texto);
}

}  // namespace server
