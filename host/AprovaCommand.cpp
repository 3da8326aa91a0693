// orvex-host aprova DATA_DIR TITLE [--recusa] | orvex-host aprova DATA_DIR --list: the ERP's
// approval of receivable titles, as far as these modules need it. A title sent for approval
// ("N", "Aguardando Aprovação") becomes approved ("A") or refused ("R") with the approving user
// and the day; --list prints the titles awaiting approval.
#include <iostream>

#include "host/Commands.h"
#include "host/HostSession.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"

namespace host {
namespace {

const std::string kUsage = "usage: orvex-host aprova DATA_DIR (TITLE [--recusa] | --list)";

int Lista(HostSession& sessao) {
    auto rs = sessao.Connection().Execute(
        "SELECT SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, VALOR, USUARIO_CRIACAO"
        "  FROM ORVEX_FIN.TITULO_RECEBER WHERE SITUACAO_APROVACAO = 'N' ORDER BY SEQUENCIAL_TITULO_RECEBER");
    std::cout << "TITLE\tNUMBER\tCOMPANY\tVALUE\tCREATED_BY\n";
    for (const auto& r : rs.rows)
        std::cout << r[0].AsString() << '\t' << r[1].AsString() << '\t' << r[2].AsString() << '\t' << r[3].AsString()
                  << '\t' << r[4].AsString() << '\n';
    return 0;
}

int Aprova(const std::vector<std::string>& args) {
    std::vector<std::string> pos;
    bool recusa = false, lista = false;
    for (const auto& a : args) {
        if (a == "--recusa")
            recusa = true;
        else if (a == "--list")
            lista = true;
        else if (a.rfind("--", 0) == 0)
            return Fail("unknown option " + a, 2);
        else
            pos.push_back(a);
    }
    if (lista ? (pos.size() != 1 || recusa) : pos.size() != 2) return Fail(kUsage, 2);
    int64_t titulo = 0;
    if (!lista && !core::text::TryStrToInt(pos[1], titulo)) return Fail("TITLE must be a number", 2);
    try {
        HostSession sessao(pos[0]);
        if (lista) return Lista(sessao);
        db::BindList b{{"T", core::Variant(static_cast<double>(titulo))}, {"S", core::Variant(recusa ? "R" : "A")}};
        // only a title awaiting approval changes; one statement, so nothing is half-approved
        auto feito = sessao.Connection().Execute(
            "UPDATE ORVEX_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = :S, DATA_APROVACAO = SYSDATE, USUARIO_APROVACAO = USER"
            " WHERE SEQUENCIAL_TITULO_RECEBER = :T AND SITUACAO_APROVACAO = 'N' AND DATA_BAIXA IS NULL",
            b);
        if (feito.rowsAffected != 1) {
            db::BindList t{{"T", core::Variant(static_cast<double>(titulo))}};
            auto rs = sessao.Connection().Execute(
                "SELECT NVL(SITUACAO_APROVACAO, 'A'), DATA_BAIXA FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T", t);
            if (rs.rows.empty()) return Fail("no receivable title " + pos[1], 1);
            if (!rs.rows[0][1].IsNull()) return Fail("receivable title " + pos[1] + " is settled", 1);
            return Fail("receivable title " + pos[1] + " is not awaiting approval (state " + rs.rows[0][0].AsString() + ")", 1);
        }
        std::cout << "title " << pos[1] << (recusa ? " refused" : " approved") << '\n';
        return 0;
    } catch (const std::exception& e) {
        return Fail(e.what(), 1);
    }
}

const CommandRegistrar registrar("aprova", kUsage.substr(std::string("usage: orvex-host ").size()), Aprova);

}  // namespace
}  // namespace host
