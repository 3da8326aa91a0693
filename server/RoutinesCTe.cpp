// What the CT-e half of the e-document manager asks of the server beyond PKG_CTE.CANCELAR_CTE.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

void RegisterRoutinesCTe(db::engine::Catalog& catalog) {
    using db::engine::CallContext;
    db::engine::Routine r;
    r.name = "ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS";
    r.isFunction = true;
    r.params = {db::engine::RoutineParam{"P_SEQUENCIAL", false, false, {}}};
    // Everything the receipts paid of the title, fine and interest included (0 before any);
    // Null for an unknown title. A CT-e with such a title is not cancelled.
    r.body = [](CallContext& ctx) -> core::Variant {
        db::BindList chave{{"K", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT NVL(VALOR_RECEBIDO, 0) FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :K", chave);
        return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
    };
    catalog.Register(std::move(r));
    // The billing of a trip's CT-e in typing undone: the CT-e is opened again for typing (it leaves
    // the lists of closed CT-e) and loses its receivable titles. A CT-e billed with a romaneio's
    // invoices is undone by the romaneio's name (its trip argument 0) the same way. Callers commit.
    for (const char* nome : {"ORVEX_FIS.PKG_CTE.DESFATURAR_CTE", "ORVEX_FIS.PKG_CTE.DESFATURAR_CTE_ROMANEIO"}) {
        db::engine::Routine desfatura;
        desfatura.name = nome;
        desfatura.isFunction = false;
        desfatura.params = {db::engine::RoutineParam{"P_ID_VIAGEM", false, false, {}},
                            db::engine::RoutineParam{"P_ID_CTE", false, false, {}}};
        desfatura.body = [](CallContext& ctx) -> core::Variant {
            db::BindList cte{{"I", ctx.args[1]}};
            ctx.session.Execute("DELETE FROM ORVEX_FIS.CTE_TITULO_RECEBER WHERE ID_CTE = :I", cte);
            ctx.session.Execute("UPDATE ORVEX_FIS.CTE SET FECHADO = 0 WHERE ID_CTE = :I AND SITUACAO = 'D'", cte);
            return {};
        };
        catalog.Register(std::move(desfatura));
    }
    // The words the CT-e lists show for a situation letter and an emission form; Null for any
    // other value.
    struct Descricao {
        const char* nome;
        std::vector<std::pair<std::string, const char*>> textos;
    };
    const Descricao descricoes[] = {
        {"ORVEX_FIS.PKG_CTE.DESCRICAO_SITUACAO",
         {{"D", "Digitação"}, {"P", "Processamento"}, {"A", "Autorizada"}, {"G", "Denegada"}, {"C", "Cancelada"}}},
        {"ORVEX_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO",
         {{"1", "Normal"}, {"3", "SCAN"}, {"5", "FS-DA"}, {"7", "SVC-RS"}, {"8", "SVC-SP"}}},
    };
    for (const Descricao& d : descricoes) {
        db::engine::Routine f;
        f.name = d.nome;
        f.isFunction = true;
        f.params = {db::engine::RoutineParam{"P_VALOR", false, false, {}}};
        f.body = [textos = d.textos](CallContext& ctx) -> core::Variant {
            if (ctx.args[0].IsNull()) return {};
            const std::string valor = ctx.args[0].AsString();
            for (const auto& [chave, texto] : textos)
                if (chave == valor) return core::Variant(std::string(texto));
            return {};
        };
        catalog.Register(std::move(f));
    }
    // The data key an FS-DA note prints as its second barcode: the issuer's state and CNPJ (from
    // the access key), the emission form, the total in cents, whether it has own and substituted
    // ICMS (1 yes, 2 no), the day of issue and a modulo-11 digit; Null without an access key.
    db::engine::Routine contingencia;
    contingencia.name = "ORVEX_NFE.CHAVE_ACESSO_CONTINGENCIA";
    contingencia.isFunction = true;
    contingencia.params = {db::engine::RoutineParam{"P_ID_NOTA_FISCAL", false, false, {}}};
    contingencia.body = [](CallContext& ctx) -> core::Variant {
        db::BindList nota{{"I", ctx.args[0]}};
        auto rs = ctx.session.Execute(
            "SELECT CHAVE_ACESSO, NVL(FORMA_EMISSAO, 1), ROUND(NVL(VALOR_TOTAL, 0) * 100), NVL(VALOR_ICMS, 0),"
            "       NVL(VALOR_ICMS_ST, 0), TO_CHAR(DATA_EMISSAO, 'DD')"
            "  FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :I",
            nota);
        if (rs.rows.empty() || rs.rows[0][0].IsNull()) return {};
        const auto& r = rs.rows[0];
        const std::string chave = r[0].AsString();
        if (chave.size() != 44) return {};
        std::string centavos = std::to_string(static_cast<long long>(r[2].AsFloat()));
        centavos.insert(0, centavos.size() < 14 ? 14 - centavos.size() : 0, '0');
        std::string dados = chave.substr(0, 2) + std::to_string(r[1].AsInteger() % 10) + chave.substr(6, 14) + centavos +
                            (r[3].AsFloat() > 0 ? "1" : "2") + (r[4].AsFloat() > 0 ? "1" : "2") + r[5].AsString();
        int soma = 0, peso = 2;
        for (auto d = dados.rbegin(); d != dados.rend(); ++d) {
            soma += (*d - '0') * peso;
            peso = peso == 9 ? 2 : peso + 1;
        }
        const int resto = soma % 11;
        return core::Variant(dados + std::to_string(resto < 2 ? 0 : 11 - resto));
    };
    catalog.Register(std::move(contingencia));
}

}  // namespace server
