// orvex-host pagamento DATA_DIR BANK DATE [--account ACCOUNT] [--title TITLE]...: the host's
// payment run. The open payable titles of the session's company, due by DATE (DD/MM/YYYY), whose
// modality is paid through BANK (as `remessa` names banks) and that no other run holds (only the
// titles named, when --title is given), become the items of a new run of the company's account
// at that bank, paid on DATE; `remessa` then sends it.
#include <iostream>
#include <regex>

#include "host/Commands.h"
#include "host/HostSession.h"
#include "host/standins/LotePagamento.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"

namespace host {
namespace pagamento_command {

const std::string kUsage = "usage: orvex-host pagamento DATA_DIR BANK DATE [--account ACCOUNT] [--title TITLE]...";

int Pagamento(const std::vector<std::string>& args) {
    std::vector<std::string> pos;
    int64_t conta = 0;
    std::vector<int64_t> titulos;  // the titles named
    for (size_t i = 0; i < args.size(); ++i) {
        int64_t t = 0;
        if (args[i] == "--title" && i + 1 < args.size()) {
            if (!core::text::TryStrToInt(args[++i], t) || t <= 0) return Fail("TITLE must be a number", 2);
            titulos.push_back(t);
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
        const auto contas = ContasPagamento(c, sessao.Empresa(), pos[1], conta);
        if (contas.empty())
            return Fail("company " + core::Variant(sessao.Empresa()).AsString() + " has no payment account at " + pos[1], 1);
        const TLotePagamento lote = CriaLotePagamento(c, sessao.Empresa(), contas.front(), pos[2], titulos);
        std::cout << "run\t" << lote.Numero.AsString() << '\n' << "ITEM\tTITLE\tNUMBER\tMODALITY\tVALUE\n";
        for (const auto& [item, t] : lote.Itens)
            std::cout << item.AsString() << '\t' << t.Titulo.AsString() << '\t' << t.Numero.AsString() << '\t'
                      << t.Modalidade.AsString() << '\t' << t.Valor.AsString() << '\n';
        return 0;
    } catch (const std::exception& e) {
        return Fail(e.what(), 1);
    }
}

const CommandRegistrar registrar("pagamento", kUsage.substr(std::string("usage: orvex-host ").size()), Pagamento);

}  // namespace
}  // namespace host
