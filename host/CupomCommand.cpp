// orvex-host cupom DATA_DIR OPERATION ID [--tipo nfce|nfe|cfe] [--justificativa TEXT]
//                  [--email ADDRESSES] [--module-dir DIR]
// The point-of-sale program's stand-in: cattlebill loaded as `run` loads it, the e-document
// manager made for coupon ID as that program makes it (origin oePDV over the point-of-sale
// connection, the coupon's company and terminal), one operation run (envia, reenvia, resolve,
// consulta, cancela, imprime, preview, email, xml), its log lines and "result: true|false"
// printed. Exit 1 for a false result or a failure, 2 for a bad command line.
#include <iostream>
#include <string>
#include <vector>

#include "fiscal/edoc/PedidoCupom.h"
#include "host/Commands.h"
#include "host/ModuleLibrary.h"
#include "host/RunCommand.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace host {
namespace cupom_command {

const std::string kUsage =
    "usage: orvex-host cupom DATA_DIR OPERATION ID [--tipo nfce|nfe|cfe] [--justificativa TEXT] [--email ADDRESSES] "
    "[--module-dir DIR]";

using CupomFn = void (*)(OrvexPedidoCupom*);

const char* const kOperacoes[] = {"envia", "reenvia", "resolve", "consulta", "cancela",
                                  "imprime", "preview", "email", "xml"};

struct Opcoes {
    std::vector<std::string> pos;
    int tipo = -1;
    std::string justificativa, email, moduleDir;
    bool temJustificativa = false, temEmail = false;
};

// The refusal of the command line, empty when it is good.
std::string LeOpcoes(const std::vector<std::string>& args, Opcoes& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) {
            o.pos.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) return a + " needs a value";
        const std::string& v = args[++i];
        if (a == "--tipo") {
            if (v == "nfce") o.tipo = 0;
            else if (v == "nfe") o.tipo = 1;
            else if (v == "cfe") o.tipo = 2;
            else return "--tipo takes nfce, nfe or cfe: " + v;
        } else if (a == "--justificativa") {
            o.justificativa = v;
            o.temJustificativa = true;
        } else if (a == "--email") {
            o.email = v;
            o.temEmail = true;
        } else if (a == "--module-dir") {
            o.moduleDir = v;
        } else {
            return "unknown option " + a;
        }
    }
    if (o.pos.size() != 3) return kUsage;
    const std::string& op = o.pos[1];
    bool conhecida = false;
    for (const char* k : kOperacoes) conhecida = conhecida || op == k;
    if (!conhecida) return "unknown operation " + op + " (envia, reenvia, resolve, consulta, cancela, imprime, preview, email, xml)";
    int64_t id = 0;
    if (!core::text::TryStrToInt(o.pos[2], id) || id <= 0) return "ID takes a coupon id: " + o.pos[2];
    if (op == "cancela" && core::text::Trim(o.justificativa).empty()) return "cancela needs --justificativa TEXT";
    if (op == "email" && core::text::Trim(o.email).empty()) return "email needs --email ADDRESSES";
    return "";
}

void Linha(void*, const char* texto) { std::cout << texto << "\n"; }

int Cupom(const std::vector<std::string>& args) {
    Opcoes o;
    if (std::string erro = LeOpcoes(args, o); !erro.empty()) return Fail(erro, 2);
    std::vector<std::string> repassa{o.pos[0], "cattlebill", "LibExit", "--batch"};
    if (!o.moduleDir.empty()) repassa.insert(repassa.end(), {"--module-dir", o.moduleDir});
    std::string error;
    auto opcoes = run_command::Parse(repassa, error);
    if (!opcoes) return Fail(error, 2);
    OrvexPedidoCupom pedido{};
    const std::string operacao = o.pos[1];
    pedido.operacao = operacao.c_str();
    pedido.id_cupom = static_cast<double>(std::stoll(o.pos[2]));
    pedido.tipo = o.tipo;
    pedido.justificativa = o.justificativa.c_str();
    pedido.email = o.email.c_str();
    pedido.linha = Linha;
    bool executado = false;
    int falha = 0;
    const int codigo = run_command::Executa(
        std::move(*opcoes),
        [&](const run_command::Options&, const ModuleLibrary& lib, HostSession&, std::string& erro) -> std::function<void()> {
            auto entrada = reinterpret_cast<CupomFn>(lib.Symbol("OrvexModuleCupom"));
            if (!entrada) {
                erro = "module 'cattlebill' has no entry 'OrvexModuleCupom'";
                return nullptr;
            }
            return [&, entrada] {
                try {
                    entrada(&pedido);
                } catch (const core::Abort&) {
                    throw;
                } catch (const std::exception& e) {
                    falha = Fail("cupom " + operacao + " " + o.pos[2] + ": " + e.what(), 1);
                    return;
                }
                executado = true;
                std::cout << "result: " << (pedido.resultado ? "true" : "false") << "\n";
            };
        });
    if (codigo != 0) return codigo;
    if (falha != 0) return falha;
    if (!executado || !pedido.resultado) return 1;
    return 0;
}

const CommandRegistrar registrar("cupom", kUsage.substr(std::string("usage: orvex-host ").size()), Cupom);

}  // namespace cupom_command
}  // namespace host
