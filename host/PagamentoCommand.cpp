// orvex-host pagamento DATA_DIR BANK DATE [--account ACCOUNT] [--title TITLE]...: the host's
// payment run. The open payable titles of the session's company, due by DATE (DD/MM/YYYY), whose
// modality is paid through BANK (as `remessa` names banks) and that no other run holds (only the
// titles named, when --title is given), become the items of a new run of the company's account
// at that bank, paid on DATE; `remessa` then sends it.
#include <iostream>
#include <regex>

#include "host/Commands.h"
#include "host/HostSession.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/engine/Server.h"

namespace host {
namespace {

const std::string kUsage = "usage: orvex-host pagamento DATA_DIR BANK DATE [--account ACCOUNT] [--title TITLE]...";

int Pagamento(const std::vector<std::string>& args) {
    std::vector<std::string> pos;
    int64_t conta = 0;
    std::string titulosEscolhidos;  // keys of the titles named, comma-separated
    for (size_t i = 0; i < args.size(); ++i) {
        int64_t t = 0;
        if (args[i] == "--title" && i + 1 < args.size()) {
            if (!core::text::TryStrToInt(args[++i], t) || t <= 0) return Fail("TITLE must be a number", 2);
            titulosEscolhidos += (titulosEscolhidos.empty() ? "" : ", ") + std::to_string(t);
        } else if (args[i] == "--account" && i + 1 < args.size()) {
            if (!core::text::TryStrToInt(args[++i], conta) || conta <= 0) return Fail("ACCOUNT must be a number", 2);
        } else if (args[i].rfind("--", 0) == 0) {
            return Fail("unknown option " + args[i], 2);
        } else {
            pos.push_back(args[i]);
        }
    }
    if (pos.size() != 3) return Fail(kUsage, 2);
    if (!std::regex_match(pos[2], std::regex(R"(\d{2}/\d{2}/\d{4})"))) return Fail("DATE must be DD/MM/YYYY", 2);
    try {
        HostSession sessao(pos[0]);
        db::Connection& c = sessao.Connection();
        db::BindList b{{"E", core::Variant(sessao.Empresa())},
                       {"ENTRADA", core::Variant("ex_gera_pagamento_eletronico_" + pos[1])},
                       {"C", conta ? core::Variant(static_cast<double>(conta)) : core::Variant()}};
        auto contas = c.Execute(
            "SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.CODIGO_BANCO FROM ORVEX_FIN.CONTA_CORRENTE C, ORVEX_FIN.BANCO B,"
            "       ORVEX_FIN.PARAMETRO_PAGAMENTO_ELETRONICO P"
            " WHERE B.CODIGO_BANCO (+) = C.CODIGO_BANCO AND P.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE"
            "   AND P.CODIGO_EMPRESA = :E AND C.CODIGO_EMPRESA = :E"
            "   AND TRIM(NVL(C.REMESSA_PAGAMENTO_ELETRONICO, B.REMESSA_PAGAMENTO_ELETRONICO)) = :ENTRADA"
            "   AND (:C IS NULL OR C.SEQUENCIAL_CONTA_CORRENTE = :C)"
            " ORDER BY C.SEQUENCIAL_CONTA_CORRENTE",
            b);
        if (contas.rows.empty())
            return Fail("company " + core::Variant(sessao.Empresa()).AsString() + " has no payment account at " + pos[1], 1);
        const core::Variant conta0 = contas.rows[0][0], banco = contas.rows[0][1];
        c.StartTransaction();
        try {
            db::BindList t{{"E", core::Variant(sessao.Empresa())}, {"B", banco}, {"D", core::Variant(pos[2])}};
            // a title held by a run (pending, sent or settled) is not taken; a rejected one may go again
            auto titulos = c.Execute(
                "SELECT M.SEQUENCIAL_MODALIDADE, NVL(M.ID_TITULO_PAGAR_MODALIDADE, M.SEQUENCIAL_MODALIDADE),"
                "       T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, M.VALOR"
                "  FROM ORVEX_FIN.TITULO_PAGAR T, ORVEX_FIN.TITULO_PAGAR_MODALIDADE M"
                " WHERE M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND T.CODIGO_EMPRESA = :E"
                "   AND M.CODIGO_BANCO_MODALIDADE = :B AND T.DATA_BAIXA IS NULL"
                "   AND TRUNC(T.DATA_VENCIMENTO) <= TO_DATE(:D, 'DD/MM/YYYY')"
                "   AND NOT EXISTS (SELECT 1 FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO I"
                "                    WHERE I.SEQUENCIAL_MODALIDADE = M.SEQUENCIAL_MODALIDADE AND NVL(I.RETORNO, ' ') <> 'R')" +
                (titulosEscolhidos.empty() ? std::string()
                                             : " AND T.SEQUENCIAL_TITULO_PAGAR IN (" + titulosEscolhidos + ")") +
                " ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR, M.SEQUENCIAL_MODALIDADE",
                t);
            if (titulos.rows.empty()) {
                c.Rollback();
                return Fail("no open payable title with a modality of " + pos[1] + " is due by " + pos[2], 1);
            }
            auto rs = c.Execute("SELECT NVL(MAX(SEQUENCIAL_PAGAMENTO), 0) + 1 FROM ORVEX_FIN.PAGAMENTO_ELETRONICO");
            const core::Variant run = rs.rows[0][0];
            db::BindList p{{"R", run}, {"E", core::Variant(sessao.Empresa())}, {"D", core::Variant(pos[2])}, {"C", conta0}};
            c.Execute(
                "INSERT INTO ORVEX_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, NUMERO_PAGAMENTO,"
                " DATA_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE, SITUACAO, TIPO)"
                " VALUES (:R, :E, :R, TO_DATE(:D, 'DD/MM/YYYY'), :C, 'A', 'E')",
                p);
            std::cout << "run\t" << run.AsString() << '\n' << "ITEM\tTITLE\tNUMBER\tMODALITY\tVALUE\n";
            auto proximo = c.Execute("SELECT NVL(MAX(SEQUENCIAL_ITEM_PAGAMENTO), 0) FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO");
            double item = proximo.rows[0][0].AsFloat();
            for (const auto& r : titulos.rows) {
                db::BindList i{{"I", core::Variant(++item)}, {"R", run}, {"T", r[2]}, {"M", r[0]}, {"ID", r[1]}};
                c.Execute(
                    "INSERT INTO ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO,"
                    " SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MODALIDADE, ID_TITULO_PAGAR_MODALIDADE)"
                    " VALUES (:I, :R, :T, :M, :ID)",
                    i);
                std::cout << core::Variant(item).AsString() << '\t' << r[2].AsString() << '\t' << r[3].AsString() << '\t'
                          << r[0].AsString() << '\t' << r[4].AsString() << '\n';
            }
            c.Commit();
        } catch (...) {
            if (c.InTransaction()) c.Rollback();
            throw;
        }
        return 0;
    } catch (const std::exception& e) {
        return Fail(e.what(), 1);
    }
}

const CommandRegistrar registrar("pagamento", kUsage.substr(std::string("usage: orvex-host ").size()), Pagamento);

}  // namespace
}  // namespace host
