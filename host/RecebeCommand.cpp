// orvex-host recebe DATA_DIR ORDER [--placa P] [--conferente C] [--curral N]
//                   [--nota NUMERO --valor V --icms ALIQUOTA]
// The ERP's cattle receiving from the command line (host/standins/Recebimento.h holds what it
// writes); the receiving window (TF_RecebimentoGado) writes the same.
#include <cmath>
#include <iostream>
#include <optional>

#include "host/Commands.h"
#include "host/HostSession.h"
#include "host/standins/Recebimento.h"
#include "platform/core/Errors.h"

namespace host {
namespace recebe_command {

const std::string kUsage =
    "usage: orvex-host recebe DATA_DIR ORDER [--placa P] [--conferente C] [--curral N] "
    "[--nota NUMERO --valor V --icms ALIQUOTA]";

struct Opcoes : TDadosRecebimento {
    std::string dataDir;
};

std::optional<double> Numero(const std::string& texto) {
    try {
        size_t fim = 0;
        const double v = std::stod(texto, &fim);
        if (fim != texto.size() || !std::isfinite(v) || v < 0) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int RunRecebe(const std::vector<std::string>& args) {
    Opcoes o;
    std::vector<std::string> posicionais;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) {
            posicionais.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) return Fail("option " + a + " needs a value; " + kUsage, 2);
        const std::string& v = args[++i];
        if (a == "--placa") {
            o.placa = v;
        } else if (a == "--conferente") {
            o.conferente = v;
        } else if (a == "--curral") {
            if (v.empty() || v.size() > 10) return Fail("--curral takes a pen of 1 to 10 characters; " + kUsage, 2);
            o.curral = v;
        } else if (a == "--nota" || a == "--valor" || a == "--icms") {
            auto n = Numero(v);
            if (!n || (a == "--nota" && (*n != std::floor(*n) || *n < 1 || *n > 999999999)) || (a == "--icms" && *n > 100))
                return Fail("bad value '" + v + "' for " + a + "; " + kUsage, 2);
            (a == "--nota" ? o.nota : a == "--valor" ? o.valor : o.icms) = n;
        } else {
            return Fail("unknown option '" + a + "'; " + kUsage, 2);
        }
    }
    if (posicionais.size() != 2) return Fail(kUsage, 2);
    auto ordem = Numero(posicionais[1]);
    if (!ordem || *ordem != std::floor(*ordem) || *ordem < 1) return Fail("bad order '" + posicionais[1] + "'; " + kUsage, 2);
    if (o.nota.has_value() != o.valor.has_value() || (o.icms && !o.nota))
        return Fail("--nota and --valor go together, --icms with them; " + kUsage, 2);
    if (o.placa.size() > 10) return Fail("--placa takes up to 10 characters; " + kUsage, 2);
    o.dataDir = posicionais[0];
    o.ordem = *ordem;
    if (const std::string erro = ErroDadosRecebimento(o); !erro.empty()) return Fail(erro + "; " + kUsage, 2);
    try {
        HostSession sessao(o.dataDir);
        std::cout << RecebeGado(sessao.Connection(), o) << "\n" << std::flush;
        return 0;
    } catch (const core::Exception& e) {
        return Fail(e.what());
    }
}

const CommandRegistrar registrar("recebe",
                                 "recebe DATA_DIR ORDER [--placa P] [--conferente C] [--curral N] "
                                 "[--nota NUMERO --valor V --icms ALIQUOTA]",
                                 RunRecebe);

}  // namespace
}  // namespace host
