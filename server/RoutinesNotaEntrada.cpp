// Server functions of the incoming invoices and of their NF-e records: the state codes, the
// access key, the completed state registration and the ICMS figures of a note.
#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "platform/core/Text.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {
namespace routines_nota_entrada {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

std::string Digitos(const core::Variant& v) {
    std::string out;
    if (v.IsNull()) return out;
    for (char c : v.AsString())
        if (std::isdigit(static_cast<unsigned char>(c))) out += c;
    return out;
}

std::string Zeros(const std::string& digitos, size_t largura) {
    if (digitos.size() >= largura) return digitos.substr(digitos.size() - largura);
    return std::string(largura - digitos.size(), '0') + digitos;
}

// IBGE codes of the states, as the NF-e numbers them.
int CodigoUf(const std::string& uf) {
    static const std::array<std::pair<const char*, int>, 27> codigos{{
        {"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17},
        {"MA", 21}, {"PI", 22}, {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27},
        {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32}, {"RJ", 33}, {"SP", 35}, {"PR", 41},
        {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53}}};
    for (const auto& [sigla, codigo] : codigos)
        if (uf == sigla) return codigo;
    return 0;
}

// Check digit of the access key: modulo 11 with weights 2 to 9 from the right; 0 for 10 and 11.
char DigitoChave(const std::string& chave43) {
    int soma = 0, peso = 2;
    for (auto it = chave43.rbegin(); it != chave43.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int dv = 11 - soma % 11;
    return static_cast<char>('0' + (dv >= 10 ? 0 : dv));
}

core::Variant Primeiro(CallContext& ctx, const std::string& sql, const core::Variant& chave) {
    db::BindList binds{{"N", chave}};
    auto rs = ctx.session.Execute(sql, binds);
    return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
}

Routine Funcao(std::string nome, std::vector<std::string> parametros, std::function<core::Variant(CallContext&)> corpo) {
    Routine r;
    r.name = std::move(nome);
    r.isFunction = true;
    for (auto& p : parametros) r.params.push_back(RoutineParam{std::move(p), false, false, {}});
    r.body = std::move(corpo);
    return r;
}

// A sum over the note's taxation rows of one tax and (optionally) one taxation type: input
// taxation of incoming notes, output taxation of outgoing ones.
Routine SomaTributacao(std::string nome, const char* coluna, int imposto, int tipoTributacao, bool saida = false) {
    std::string sql = std::string("SELECT SUM(") + coluna + ") FROM " +
                      (saida ? "ORVEX_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA"
                             : "ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA") +
                      " = :N AND CODIGO_TIPO_IMPOSTO = " + std::to_string(imposto);
    if (tipoTributacao > 0) sql += " AND TIPO_TRIBUTACAO = " + std::to_string(tipoTributacao);
    return Funcao(std::move(nome), {"P_NOTA"}, [sql](CallContext& ctx) { return Primeiro(ctx, sql, ctx.args[0]); });
}

Routine Procedimento(std::string nome, std::vector<std::string> parametros,
                     std::function<void(CallContext&)> corpo) {
    Routine r;
    r.name = std::move(nome);
    r.isFunction = false;
    for (auto& p : parametros) r.params.push_back(RoutineParam{std::move(p), false, false, {}});
    r.body = [corpo = std::move(corpo)](CallContext& ctx) {
        corpo(ctx);
        return core::Variant();
    };
    return r;
}

void Executa(CallContext& ctx, const std::string& sql, db::BindList binds) { ctx.session.Execute(sql, binds); }

// The nature of operation of an incoming invoice: the company's cattle parameters give one for
// a supplier in the company's state and one for a supplier elsewhere.
core::Variant NaturezaDaNota(CallContext& ctx, const core::Variant& nota) {
    return Primeiro(ctx,
                    "SELECT CASE WHEN NVL(NVL(CI.UF, N.UF), E.UF) = E.UF THEN P.NATUREZA_DENTRO_ESTADO"
                    "            ELSE P.NATUREZA_FORA_ESTADO END"
                    "  FROM ORVEX_MAT.NOTA_ENTRADA N, ORVEX_FIS.EMPRESA E, ORVEX_PEC.PARAMETROS P,"
                    "       ORVEX_PEC.PROPRIEDADE_RURAL PR, ORVEX_FIN.CEP C, ORVEX_FIN.CIDADE CI"
                    " WHERE E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND P.CODIGO_EMPRESA (+) = N.CODIGO_EMPRESA"
                    "   AND PR.ID_PROPRIEDADE_RURAL (+) = N.ID_PROPRIEDADE_RURAL AND C.CEP (+) = PR.CEP"
                    "   AND CI.ID_CIDADE (+) = C.CODIGO_CIDADE AND N.SEQUENCIAL_NOTA_ENTRADA = :N",
                    nota);
}

// Our taxation rule: the computed ICMS and IPI rows of an invoice are rebuilt from its items,
// one ICMS row per rate (a zero rate is exempt) and one IPI row when the items carry IPI; rows
// typed by hand stay. itens is a select of (rate, ICMS base, IPI value) per item.
void GeraIcmsIpi(CallContext& ctx, const core::Variant& nota, const std::string& itens) {
    Executa(ctx,
            "DELETE FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
            " AND CODIGO_TIPO_IMPOSTO IN (1, 2) AND IMPOSTO_CALCULADO = 1",
            {{"N", nota}});
    const core::Variant natureza = NaturezaDaNota(ctx, nota);
    db::BindList b{{"N", nota}};
    auto rs = ctx.session.Execute("SELECT NVL(ALIQUOTA, 0), SUM(BASE), SUM(NVL(IPI, 0)) FROM (" + itens +
                                      ") GROUP BY NVL(ALIQUOTA, 0) ORDER BY 1",
                                  b);
    double ipi = 0;
    for (const auto& r : rs.rows) {
        const double aliquota = r[0].AsFloat(), base = r[1].IsNull() ? 0 : r[1].AsFloat();
        ipi += r[2].AsFloat();
        Executa(ctx,
                "INSERT INTO ORVEX_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                " CODIGO_TIPO_IMPOSTO, TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA,"
                " IMPOSTO_CREDITADO, REDUCAO_BASE_ICMS, IMPOSTO_CALCULADO, ORIGEM)"
                " VALUES (ORVEX_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL, :N, 1, :T, :NAT, ROUND(:B, 2), :A,"
                " ROUND(:B * :A / 100, 2), 0, 1, 'A')",
                {{"N", nota},
                 {"T", core::Variant(static_cast<int64_t>(aliquota > 0 ? 1 : 2))},
                 {"NAT", natureza},
                 {"B", core::Variant(base)},
                 {"A", core::Variant(aliquota)}});
    }
    if (ipi > 0)
        Executa(ctx,
                "INSERT INTO ORVEX_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                " CODIGO_TIPO_IMPOSTO, TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA,"
                " IMPOSTO_CREDITADO, REDUCAO_BASE_ICMS, IMPOSTO_CALCULADO, ORIGEM)"
                " VALUES (ORVEX_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL, :N, 2, 1, :NAT, 0, 0, ROUND(:V, 2), 0, 1, 'A')",
                {{"N", nota}, {"NAT", natureza}, {"V", core::Variant(ipi)}});
}

// Computed other taxes (IMPOSTO_CALCULADO 1) of an invoice: rebuilt from what they come from.
void SubstituiCalculados(CallContext& ctx, const core::Variant& nota, const std::string& tipos) {
    Executa(ctx,
            "DELETE FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND IMPOSTO_CALCULADO = 1"
            " AND CODIGO_TIPO_IMPOSTO IN (" + tipos + ")",
            {{"N", nota}});
}

void InsereOutroImposto(CallContext& ctx, const core::Variant& nota, int tipo, const std::string& base,
                        double aliquota) {
    Executa(ctx,
            "INSERT INTO ORVEX_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
            " CODIGO_TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, IMPOSTO_CALCULADO, ORIGEM)"
            " SELECT ORVEX_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL, :N, :T, 1, B, :A, ROUND(B * :A / 100, 2), 1, 'A'"
            "   FROM (" + base + ") WHERE B > 0",
            {{"N", nota}, {"T", core::Variant(static_cast<int64_t>(tipo))}, {"A", core::Variant(aliquota)}});
}

void RegisterTributacaoEntrada(db::engine::Catalog& catalog) {
    const std::string pacote = "ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.";
    // A manual invoice: its free-text items, each item's NF-e ICMS, IPI and PIS/COFINS columns
    // taken from what was typed on it.
    catalog.Register(Procedimento(pacote + "GERA_TRIB_GADO_AVULSA", {"P_NOTA", "P_EMPRESA"}, [](CallContext& ctx) {
        Executa(ctx,
                "UPDATE ORVEX_PEC.ITEM_DESCRICAO_NOTA SET"
                " BASE_CALCULO_ICMS = ROUND(NVL(VALOR_TOTAL_ITEM, 0) * (1 - NVL(REDUCAO_ICMS, 0) / 100), 2),"
                " ALIQUOTA_ICMS_NFE = NVL(ALIQUOTA_ICMS, 0),"
                " VALOR_ICMS_NFE = ROUND(NVL(VALOR_TOTAL_ITEM, 0) * (1 - NVL(REDUCAO_ICMS, 0) / 100)"
                "                  * NVL(ALIQUOTA_ICMS, 0) / 100, 2),"
                " ALIQUOTA_IPI_NFE = ALIQUOTA_IPI, VALOR_IPI_NFE = VALOR_IPI, CST_IPI = SITUACAO_TRIBUTARIA_IPI,"
                " CST_PIS = SITUACAO_TRIBUTARIA_PIS, CST_COFINS = SITUACAO_TRIBUTARIA_COFINS"
                " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                {{"N", ctx.args[0]}});
        GeraIcmsIpi(ctx, ctx.args[0],
                    "SELECT ALIQUOTA_ICMS ALIQUOTA, BASE_CALCULO_ICMS BASE, VALOR_IPI IPI"
                    "  FROM ORVEX_PEC.ITEM_DESCRICAO_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
    }));
    // A settlement's invoice: its products total follows its species items, taxed as the
    // settlement valued them, an item without an ICMS base by its value. Billing calls it
    // without the third argument.
    Routine faturamento = Procedimento(
        pacote + "GERA_TRIBUTACAO_FATURAMENTO", {"P_NOTA", "P_EMPRESA", "P_AUTOMATICA"}, [](CallContext& ctx) {
            Executa(ctx,
                    "UPDATE ORVEX_MAT.NOTA_ENTRADA N SET TOTAL_PRODUTOS = (SELECT NVL(SUM(I.VALOR_TOTAL), 0) "
                    "FROM ORVEX_PEC.ITEM_ESPECIE_NOTA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = "
                    "N.SEQUENCIAL_NOTA_ENTRADA) WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N",
                    {{"N", ctx.args[0]}});
            GeraIcmsIpi(ctx, ctx.args[0],
                        "SELECT ALIQUOTA_ICMS_NFE ALIQUOTA, CASE WHEN NVL(BASE_CALCULO_ICMS, 0) = 0 THEN VALOR_TOTAL"
                        "       ELSE BASE_CALCULO_ICMS * (1 - NVL(REDUCAO_BASE_ICMS, 0) / 100) END BASE,"
                        "       VALOR_IPI_NFE IPI"
                        "  FROM ORVEX_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
        });
    faturamento.params[2].hasDefault = true;
    faturamento.params[2].defaultValue = core::Variant(int64_t{0});
    catalog.Register(std::move(faturamento));
    // The retentions the invoice owes by itself: the Funrural its settlements withheld.
    catalog.Register(Procedimento(pacote + "CALCULA_OUTROS_IMPOSTOS", {"P_NOTA"}, [](CallContext& ctx) {
        SubstituiCalculados(ctx, ctx.args[0], "7");
        Executa(ctx,
                "INSERT INTO ORVEX_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                " CODIGO_TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, IMPOSTO_CALCULADO, ORIGEM)"
                " SELECT ORVEX_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL, :N, 7, 1, N.VALOR_TOTAL, 0, V, 1, 'A'"
                "   FROM ORVEX_MAT.NOTA_ENTRADA N, (SELECT SUM(A.VALOR_FUNRURAL) V FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_NOTA_FISCAL AN"
                "                                  WHERE AN.ID_ACERTO = A.ID_ACERTO AND AN.SEQUENCIAL_NOTA_ENTRADA = :N) A"
                "  WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N AND A.V > 0",
                {{"N", ctx.args[0]}});
    }));
    // Uruguay: the basic VAT (22 %) on the products, booked as the invoice's tax of type 1.
    catalog.Register(Procedimento(pacote + "GERA_TRIBUTACAO_URUGUAI", {"P_SEQUENCIAL_NOTA_ENTRADA"}, [](CallContext& ctx) {
        SubstituiCalculados(ctx, ctx.args[0], "1");
        InsereOutroImposto(ctx, ctx.args[0], 1,
                           "SELECT TOTAL_PRODUTOS B FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N", 22);
    }));
}

}  // namespace

void RegisterRoutinesNotaEntrada(db::engine::Catalog& catalog) {
    // Null for a state the table does not know, so the NF-e columns fall back to a blank.
    catalog.Register(routines_nota_entrada::Funcao("ORVEX.CODIGO_UF_IBGE", {"P_UF"}, [](routines_nota_entrada::CallContext& ctx) {
        const int c = ctx.args[0].IsNull() ? 0 : routines_nota_entrada::CodigoUf(core::text::Trim(ctx.args[0].AsString()));
        return c ? core::Variant(static_cast<int64_t>(c)) : core::Variant();
    }));

    // The registration as its digits; "ISENTO" (any case) stays as typed, since the carrier and
    // recipient records test for it.
    catalog.Register(routines_nota_entrada::Funcao("ORVEX.COMPLETAR_IE", {"P_IE", "P_UF", "P_TIPO_PESSOA"}, [](routines_nota_entrada::CallContext& ctx) {
        if (ctx.args[0].IsNull()) return core::Variant();
        const std::string ie = core::text::Trim(ctx.args[0].AsString());
        if (core::text::SameText(ie, "ISENTO")) return core::Variant(std::string("ISENTO"));
        const std::string d = routines_nota_entrada::Digitos(ctx.args[0]);
        return d.empty() ? core::Variant() : core::Variant(d);
    }));

    // The published 44-digit key: cUF, YYMM of issue, issuer CNPJ, model 55, series, number,
    // emission type 1, the note key as the numeric code, check digit. 'EG' incoming notes,
    // 'S' outgoing ones.
    catalog.Register(routines_nota_entrada::Funcao("ORVEX_MAT.CHAVE_ACESSO_NFE", {"P_NOTA", "P_TIPO"}, [](routines_nota_entrada::CallContext& ctx) {
        if (ctx.args[0].IsNull()) return core::Variant();
        const bool entrada = ctx.args[1].AsString() != "S";
        const std::string sql =
            entrada ? "SELECT E.UF, TO_CHAR(N.DATA_EMISSAO, 'YYMM'), E.CGC, N.SERIE, N.NOTA_ENTRADA"
                      "  FROM ORVEX_MAT.NOTA_ENTRADA N, ORVEX_FIS.EMPRESA E"
                      " WHERE E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND N.SEQUENCIAL_NOTA_ENTRADA = :N"
                    : "SELECT E.UF, TO_CHAR(N.DATA_EMISSAO, 'YYMM'), E.CGC, N.SERIE, N.NOTA_SAIDA"
                      "  FROM ORVEX_MAT.NOTA_SAIDA N, ORVEX_FIS.EMPRESA E"
                      " WHERE E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND N.SEQUENCIAL_NOTA_SAIDA = :N";
        db::BindList binds{{"N", ctx.args[0]}};
        auto rs = ctx.session.Execute(sql, binds);
        if (rs.rows.empty()) return core::Variant();
        const auto& r = rs.rows[0];
        const std::string serie = routines_nota_entrada::Digitos(r[3]);
        std::string chave = routines_nota_entrada::Zeros(std::to_string(routines_nota_entrada::CodigoUf(r[0].IsNull() ? "" : r[0].AsString())), 2) +
                            routines_nota_entrada::Zeros(r[1].IsNull() ? "" : r[1].AsString(), 4) + routines_nota_entrada::Zeros(routines_nota_entrada::Digitos(r[2]), 14) + "55" +
                            routines_nota_entrada::Zeros(serie.empty() ? "1" : serie, 3) + routines_nota_entrada::Zeros(routines_nota_entrada::Digitos(r[4]), 9) + "1" +
                            routines_nota_entrada::Zeros(routines_nota_entrada::Digitos(ctx.args[0]), 8);
        chave += routines_nota_entrada::DigitoChave(chave);
        return core::Variant(chave);
    }));

    // Cancels a settlement's invoice and frees the settlement from it, so that the settlement
    // can bill again; P_RESPOSTA 1 (a new invoice to reprint) is left to the settlement windows.
    routines_nota_entrada::Routine cancelar;
    cancelar.name = "ORVEX_PEC.PKG_ACERTO.CANCELAR_NOTA";
    cancelar.isFunction = false;
    cancelar.params = {routines_nota_entrada::RoutineParam{"P_SEQUENCIAL_NOTA_ENTRADA", false, false, {}},
                       routines_nota_entrada::RoutineParam{"P_RESPOSTA", false, false, {}}};
    cancelar.body = [](routines_nota_entrada::CallContext& ctx) {
        db::BindList b{{"N", ctx.args[0]}};
        ctx.session.Execute("UPDATE ORVEX_MAT.NOTA_ENTRADA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_ENTRADA = :N", b);
        db::BindList b2{{"N", ctx.args[0]}};
        ctx.session.Execute("DELETE FROM ORVEX_PEC.ACERTO_NOTA_FISCAL WHERE SEQUENCIAL_NOTA_ENTRADA = :N", b2);
        return core::Variant();
    };
    catalog.Register(std::move(cancelar));

    routines_nota_entrada::RegisterTributacaoEntrada(catalog);
    catalog.Register(routines_nota_entrada::SomaTributacao("ORVEX_MAT.F_BASE_ICMS", "BASE_CALCULO", 1, 1));
    catalog.Register(routines_nota_entrada::SomaTributacao("ORVEX_MAT.F_VALOR_ICMS", "IMPOSTO_CREDITADO", 1, 1));
    catalog.Register(routines_nota_entrada::SomaTributacao("ORVEX_FIS.BASE_ICMS_SUBSTITUICAO_ENTR", "BASE_CALCULO", 1, 5));
    catalog.Register(routines_nota_entrada::SomaTributacao("ORVEX_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR", "IMPOSTO_CREDITADO", 1, 5));
    catalog.Register(routines_nota_entrada::SomaTributacao("ORVEX_FIS.BASE_ICMS", "BASE_CALCULO", 1, 1, true));
    catalog.Register(routines_nota_entrada::SomaTributacao("ORVEX_FIS.VALOR_ICMS", "IMPOSTO_DEBITADO", 1, 1, true));
    catalog.Register(routines_nota_entrada::SomaTributacao("ORVEX_FIS.BASE_ICMS_SUBSTITUICAO", "BASE_CALCULO", 1, 5, true));
    catalog.Register(routines_nota_entrada::SomaTributacao("ORVEX_FIS.VALOR_ICMS_SUBSTITUICAO", "IMPOSTO_DEBITADO", 1, 5, true));
    // The nature of an outgoing note: the greatest of its output taxation rows.
    catalog.Register(routines_nota_entrada::Funcao("ORVEX_VEN.CODIGO_NATUREZA", {"P_NOTA"}, [](routines_nota_entrada::CallContext& ctx) {
        return routines_nota_entrada::Primeiro(ctx, "SELECT MAX(CODIGO_NATUREZA_OPERACAO) FROM ORVEX_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                        ctx.args[0]);
    }));
    // Each nature of an outgoing note's taxation, its code and name, in code order, joined by "/".
    catalog.Register(routines_nota_entrada::Funcao("ORVEX_VEN.CONCATENA_CFOP_SAIDA", {"P_NOTA"}, [](routines_nota_entrada::CallContext& ctx) {
        db::BindList binds{{"N", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT DISTINCT TRUNC(T.CODIGO_NATUREZA_OPERACAO) C, TRIM(N.NOME) FROM ORVEX_FIS.TRIBUTACAO_SAIDA T,"
            " ORVEX_MAT.NATUREZA_OPERACAO N WHERE N.CODIGO_NATUREZA_OPERACAO (+) = TRUNC(T.CODIGO_NATUREZA_OPERACAO)"
            " AND T.SEQUENCIAL_NOTA_SAIDA = :N AND T.CODIGO_NATUREZA_OPERACAO IS NOT NULL ORDER BY 1",
            binds);
        std::string texto;
        for (const auto& r : rs.rows) {
            if (!texto.empty()) texto += "/";
            texto += r[0].AsString() + (r[1].IsNull() ? "" : " " + r[1].AsString());
        }
        return texto.empty() ? core::Variant() : core::Variant(texto);
    }));
    // The nature of an incoming note, and the one its return would take: the greatest of its
    // taxation rows (the plant books returns under the nature of the purchase).
    for (const char* nome : {"ORVEX_MAT.F_NATUREZA_OPERACAO", "ORVEX_MAT.NATUREZA_DEVOLUCAO"})
        catalog.Register(routines_nota_entrada::Funcao(nome, {"P_NOTA"}, [](routines_nota_entrada::CallContext& ctx) {
            return routines_nota_entrada::Primeiro(ctx,
                            "SELECT MAX(CODIGO_NATUREZA_OPERACAO) FROM ORVEX_MAT.TRIBUTACAO_ENTRADA"
                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                            ctx.args[0]);
        }));
}

}  // namespace server
