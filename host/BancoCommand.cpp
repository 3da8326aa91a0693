// orvex-host banco DATA_DIR BANK FILE [--run RUN]: the bank's answer to a remittance file that
// `remessa` wrote, as the demo returns of `init` are made (the first payment confirmed, the
// second rejected, and so on), written as DATA_DIR/retornos/NAME.RET for `retorno`.
#include <iostream>

#include "host/Commands.h"
#include "host/RetornosDemo.h"
#include "platform/core/Text.h"

namespace host {
namespace banco_command {

const std::string kUsage = "usage: orvex-host banco DATA_DIR BANK FILE [--run RUN]";

int Banco(const std::vector<std::string>& args) {
    std::vector<std::string> pos;
    int64_t run = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--run" && i + 1 < args.size()) {
            if (!core::text::TryStrToInt(args[++i], run) || run <= 0) return Fail("RUN must be a number", 2);
        } else if (args[i].rfind("--", 0) == 0) {
            return Fail("unknown option " + args[i], 2);
        } else {
            pos.push_back(args[i]);
        }
    }
    if (pos.size() != 3) return Fail(kUsage, 2);
    if (!BancoComRetorno(pos[1])) return Fail("unknown bank '" + pos[1] + "'", 2);
    try {
        std::cout << RespondeRemessa(pos[0], pos[1], pos[2], run) << '\n';
        return 0;
    } catch (const std::exception& e) {
        return Fail(e.what(), 1);
    }
}

const CommandRegistrar registrar("banco", kUsage.substr(std::string("usage: orvex-host ").size()), Banco);

}  // namespace
}  // namespace host
