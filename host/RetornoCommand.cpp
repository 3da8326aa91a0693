// orvex-host retorno DATA_DIR BANK FILE [--processa] [--module-dir DIR]
// Reads a bank's payment return file as the host's return window does: builds the window
// with FILE in Edit2, loads bankdesk, hands over the connection and calls the bank's return
// entry. Prints the grid's rows tab-separated under a header line of the column names,
// then the caption of Label8, TipoConfirmacao and the state of b_processa. A file the
// reader refuses gets its warning printed and exit code 1. With --processa the window's
// "&Processa Retorno" is clicked next: the confirmed titles are settled, the rejected marked.
#include <filesystem>
#include <iostream>
#include <set>

#include "host/Commands.h"
#include "host/EntradaBankdesk.h"
#include "host/HostSession.h"
#include "host/Impressoes.h"
#include "host/MorreNaEscrita.h"
#include "host/ProcessaRetorno.h"
#include "host/RetornosDemo.h"
#include "bankfiles/returns/windows/ProcessarRetorno.h"
#include "platform/core/Errors.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/engine/Server.h"
#include "platform/ui/BatchInteraction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dispatch.h"

namespace host {
namespace retorno_command {

namespace fs = std::filesystem;

const std::string kUsage = "usage: orvex-host retorno DATA_DIR BANK FILE [--processa] [--module-dir DIR]";
const std::string kPrefixo = "ex_processar_retorno_";

using RetornoFn = void (*)(TF_Processar_Retorno*&);

void ImprimeGrade(TF_Processar_Retorno& janela) {
    auto& q = janela.Q_Retorno;
    for (int i = 0; i < q.FieldCount(); ++i) std::cout << (i ? "\t" : "") << q.Fields(i).FieldName();
    std::cout << '\n';
    if (q.Active()) {
        for (q.First(); !q.Eof(); q.Next()) {
            for (int i = 0; i < q.FieldCount(); ++i) std::cout << (i ? "\t" : "") << q.Fields(i).AsString();
            std::cout << '\n';
        }
    }
    std::cout << "Label8\t" << janela.Label8->Caption() << '\n';
    std::cout << "TipoConfirmacao\t" << janela.TipoConfirmacao << '\n';
    std::cout << "b_processa\t" << (janela.b_processa->Enabled() ? "enabled" : "disabled") << '\n';
}

// Clicks "&Processa Retorno" with the host's handler on it; a disabled button processes nothing.
int Processa(TF_Processar_Retorno& janela, db::Connection& conexao) {
    int codigo = 0;
    janela.b_processa->OnClick = [&](ui::Component*) {
        try {
            const TProcessamento r = ProcessaRetorno(janela, conexao);
            ui::MessageDlg("Retorno processado! Títulos liquidados: " + std::to_string(r.Liquidados) +
                               ", pagamentos rejeitados: " + std::to_string(r.Rejeitados) + ".",
                           ui::MsgDlgType::mtInformation, ui::mbOK);
        } catch (const std::exception& e) {
            codigo = Fail(std::string("processing the return failed, nothing was changed: ") + e.what(), 1);
        }
    };
    if (!janela.b_processa->Enabled()) return Fail("b_processa is disabled: nothing to process", 1);
    // the window is not shown in a batch run: the click goes to the button as one message
    ui::Dispatch::Run(janela.b_processa, [&] { janela.b_processa->Click(); });
    return codigo;
}

int Retorno(const std::vector<std::string>& args) {
    std::vector<std::string> pos;
    std::string moduleDir;
    bool processa = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--processa")
            processa = true;
        else if (args[i] == "--module-dir" && i + 1 < args.size())
            moduleDir = args[++i];
        else if (args[i].rfind("--", 0) == 0)
            return Fail("unknown option " + args[i], 2);
        else
            pos.push_back(args[i]);
    }
    if (pos.size() != 3) return Fail(kUsage, 2);
    const std::string banco = pos[1];
    if (!BancoComRetorno(banco)) return Fail("unknown bank '" + banco + "'", 2);
    const std::string arquivo = fs::absolute(pos[2]).lexically_normal().string();

    ui::BatchInteraction interacao(std::cout);
    interacao.SetMessageLines(true);
    ui::InteractionScope escopoInteracao(&interacao);
    std::unique_ptr<HostSession> sessao;
    try {
        sessao = std::make_unique<HostSession>(pos[0]);
        sessao->WriteSessionRows(sessao->ConnectionParameters());
    } catch (const std::exception& e) {
        return Fail(e.what(), 1);
    }
    Impressoes impressoes(pos[0]);
    TModuloBankdesk modulo;
    if (int falha = modulo.Abre(moduleDir, kPrefixo + banco)) return falha;
    auto entrada = reinterpret_cast<RetornoFn>(modulo.Entrada);

    TAliasesSessao aliases(*sessao);
    int codigo = 0;
    // lives as long as the module may use the connection
    const auto morre = ConexaoQueMorre(sessao->Connection());
    try {
        db::AliasScope escopo(aliases.Aliases);
        TF_Processar_Retorno janela(nullptr);
        janela.Edit2->SetText(arquivo);
        // The bank chosen in the window: the one whose return reader this is.
        auto bancos = sessao->Session().Execute(
            "SELECT MIN(CODIGO_BANCO) FROM ORVEX_FIN.BANCO WHERE TRIM(RETORNO_PAGAMENTO_ELETRONICO) = '" + kPrefixo +
            banco + "'");
        if (!bancos.rows.empty() && !bancos.rows[0][0].IsNull()) janela.edtBanco->SetText(bancos.rows[0][0].AsString());
        HandInstallation(modulo.Lib, sessao->Settings());
        modulo.DBSync(nullptr, morre ? morre.get() : &sessao->Connection(), nullptr);
        sessao->EndHandOver();
        try {
            TF_Processar_Retorno* variavel = &janela;
            entrada(variavel);
            ImprimeGrade(janela);
            if (processa) codigo = Processa(janela, morre ? *morre : sessao->Connection());
        } catch (const core::Abort&) {
            codigo = Fail("return file refused", 1);
        } catch (const std::exception& e) {
            for (const auto& l : janela.LinhasNaoLidas) std::cerr << l << '\n';
            codigo = Fail(kPrefixo + banco + ": " + e.what(), 1);
        }
        modulo.LibExit();
    } catch (const std::exception& e) {
        codigo = Fail(e.what(), 1);
    }
    ui::Dispatch::ProcessPending();
    return codigo;
}

const CommandRegistrar registrar("retorno", kUsage.substr(std::string("usage: orvex-host ").size()), Retorno);

}  // namespace
}  // namespace host
