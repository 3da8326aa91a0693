// orvex-host devolucao DATA_DIR [--aprovacao] [--batch | --script FILE] [--screenshot DIR] [--module-dir DIR]
// The host's return window "Devolução de Produtos" (host/windows/DevolucaoMercadoria) over the
// data folder, with cattlebill loaded as `run` loads it: "&Executar" hands the return to the
// module's returns wizard (Ex_F_DevolucaoMercadoriaAssistente) and shows what it concluded.
// With --aprovacao the host's financial approval list "Aprovação Financeiro" opens instead,
// whose "&Detalhe" opens the module's return approval detail
// (Ex_F_AprovacaoTituloPagarDetalhe). The windows are answered as `run` answers them.
#include <iostream>
#include <memory>

#include "host/Commands.h"
#include "host/EntradaBankdesk.h"
#include "host/ModuleLibrary.h"
#include "host/RunCommand.h"
#include "host/windows/AprovacaoFinanceiro.h"
#include "host/windows/DevolucaoMercadoria.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dispatch.h"

namespace host {
namespace devolucao_command {

const std::string kUsage =
    "usage: orvex-host devolucao DATA_DIR [--aprovacao] [--batch | --script FILE] [--screenshot DIR] [--module-dir DIR]";

using AssistenteFn = void (*)(devolucao::DadosDevolucao*);
using DetalheFn = void (*)(ui::Form*);

// Shows the host's window over the session's own alias, the module's entry behind its button.
template <class Janela, class Entrada>
std::function<void()> Mostra(const ModuleLibrary& lib, HostSession& sessao, const char* simbolo, std::string& error,
                             std::function<void(Janela&, Entrada)> liga) {
    auto entrada = reinterpret_cast<Entrada>(lib.Symbol(simbolo));
    if (!entrada) {
        error = std::string("module 'cattlebill' has no entry '") + simbolo + "'";
        return nullptr;
    }
    return [&sessao, entrada, liga] {
        TAliasesSessao aliases(sessao);
        db::AliasScope escopo(aliases.Aliases);
        // the host's own application, as the ERP's; the script's run keeps reading it to its end
        static ui::Application aplicacao;
        auto* janela = ui::Create<Janela>(&aplicacao);
        liga(*janela, entrada);
        try {
            janela->ShowModal();
        } catch (...) {
            janela->Free();
            throw;
        }
        janela->Free();
        ui::Dispatch::ProcessPending();
    };
}

int Devolucao(const std::vector<std::string>& args) {
    std::vector<std::string> repassa;
    bool aprovacao = false;
    for (const auto& a : args) {
        if (a == "--aprovacao")
            aprovacao = true;
        else
            repassa.push_back(a);
    }
    if (repassa.empty() || repassa[0].rfind("--", 0) == 0) return Fail(kUsage, 2);
    // run DATA_DIR cattlebill LibExit, with the rest of the options as they came
    repassa.insert(repassa.begin() + 1, {"cattlebill", "LibExit"});
    for (size_t i = 3; i < repassa.size(); ++i) {
        const std::string& a = repassa[i];
        if (a == "--script" || a == "--screenshot" || a == "--module-dir") {
            ++i;
        } else if (a != "--batch") {
            return Fail("unknown option " + a + "; " + kUsage, 2);
        }
    }
    std::string error;
    auto opcoes = run_command::Parse(repassa, error);
    if (!opcoes) return Fail(error, 2);
    return run_command::Executa(
        std::move(*opcoes),
        [aprovacao](const run_command::Options&, const ModuleLibrary& lib, HostSession& sessao,
                    std::string& erro) -> std::function<void()> {
            if (aprovacao)
                return Mostra<TF_AprovacaoTituloPagar, DetalheFn>(
                    lib, sessao, "Ex_F_AprovacaoTituloPagarDetalhe", erro,
                    [](TF_AprovacaoTituloPagar& j, DetalheFn f) { j.DetalheAprovacao = [f](ui::Form& l) { f(&l); }; });
            return Mostra<TF_DevolucaoMercadoria, AssistenteFn>(
                lib, sessao, "Ex_F_DevolucaoMercadoriaAssistente", erro,
                [](TF_DevolucaoMercadoria& j, AssistenteFn f) {
                    j.AssistenteDevolucao = [f](devolucao::DadosDevolucao& d) { f(&d); };
                });
        });
}

const CommandRegistrar registrar("devolucao", kUsage.substr(std::string("usage: orvex-host ").size()), Devolucao);

}  // namespace devolucao_command
}  // namespace host
