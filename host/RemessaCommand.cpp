// orvex-host remessa DATA_DIR BANK RUN [--module-dir DIR]
// orvex-host remessa DATA_DIR --list
// Sends a payment run to its bank as the host's payment window does: builds the payment and
// password windows on the run, loads bankdesk, hands over the connection and calls the
// bank's remittance entry. Batch interaction: messages are printed, and a remittance file
// that already exists is overwritten. Prints the written file's path on success.
// --list prints the payment runs: RUN, BANK, layout and item count, tab-separated.
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <iostream>
#include <set>

#include "host/Commands.h"
#include "host/EnviaRemessa.h"
#include "host/EntradaBankdesk.h"
#include "host/HostSession.h"
#include "host/Impressoes.h"
#include "host/MorreNaEscrita.h"
#include "host/windows/EnviarPagamentoBanco.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/LockBusy.h"
#include "platform/db/engine/Server.h"
#include "platform/ui/Application.h"
#include "platform/ui/BatchInteraction.h"
#include "platform/ui/Dispatch.h"

namespace host {
namespace remessa_command {

namespace fs = std::filesystem;

const std::string kUsage = "usage: orvex-host remessa DATA_DIR (BANK RUN [--module-dir DIR] | --list)";
const std::string kPrefixo = "ex_gera_pagamento_eletronico_";
const std::set<std::string> kBancos = {"bradesco", "bradescocnab240", "brasil",    "cnab240",  "citibank", "hsbc",
                                       "itau",     "real",            "santander", "unibanco", "safra"};

using RemessaFn = void (*)(TF_Enviar_Pagamento_Banco&, TF_Enviar_Pagamento_Banco_Senha&);

// Batch, except that the question for another file name is answered with the same name,
// the old file out of the way: the remittance is written over it.
class InteracaoRemessa : public ui::BatchInteraction {
public:
    using ui::BatchInteraction::BatchInteraction;
    std::optional<std::vector<std::string>> FileDialog(const ui::FileDialogRequest& request) override {
        if (request.fileName.empty()) return std::nullopt;
        std::error_code ec;
        fs::remove(request.fileName, ec);
        return std::vector<std::string>{request.fileName};
    }
};

std::string Banco(const std::string& entrada) {
    std::string e = core::text::Trim(entrada);
    return e.rfind(kPrefixo, 0) == 0 ? e.substr(kPrefixo.size()) : e;
}

int Lista(HostSession& sessao) {
    auto rs = sessao.Session().Execute(
        "SELECT SEQUENCIAL_PAGAMENTO, REMESSA_PAGAMENTO_ELETRONICO, LEIAUTE_PAGFOR, QTDE_ITENS "
        "FROM ORVEX_FIN.V_PAGAMENTO_ELETRONICO ORDER BY SEQUENCIAL_PAGAMENTO");
    std::cout << "RUN\tBANK\tLAYOUT\tITEMS\n";
    for (const auto& r : rs.rows)
        std::cout << r[0].AsString() << '\t' << Banco(r[1].AsString()) << '\t' << r[2].AsString() << '\t'
                  << r[3].AsString() << '\n';
    return 0;
}

// The run's row locked before anything is written, and kept so to the end of the send: the
// database locks whole, so a second send of the run that got past its first writes would
// only wait; this way it is refused at once, as bankdesk refuses it.
bool TravaRun(HostSession& sessao, int64_t run) {
    sessao.Connection().StartTransaction();
    try {
        sessao.Connection().Execute("SELECT SITUACAO FROM ORVEX_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " +
                                    std::to_string(run) + " FOR UPDATE NOWAIT");
        return true;
    } catch (const core::DatabaseError& e) {
        sessao.Connection().Rollback();
        if (!db::HeldByAnotherSession(e.Code(), e.ServerMessage())) throw;
    }
    ui::MessageDlg("O pagamento " + std::to_string(run) +
                       " está sendo enviado ao banco em outra sessão! Tente novamente depois.",
                   ui::MsgDlgType::mtInformation, ui::mbOK);
    return false;
}

int Remessa(const std::vector<std::string>& args) {
    std::vector<std::string> pos;
    std::string moduleDir;
    bool lista = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--list")
            lista = true;
        else if (args[i] == "--module-dir" && i + 1 < args.size())
            moduleDir = args[++i];
        else if (args[i].rfind("--", 0) == 0)
            return Fail("unknown option " + args[i], 2);
        else
            pos.push_back(args[i]);
    }
    if (lista ? pos.size() != 1 : pos.size() != 3) return Fail(kUsage, 2);
    if (lista) {
        try {
            HostSession sessao(pos[0]);
            return Lista(sessao);
        } catch (const std::exception& e) {
            return Fail(e.what(), 1);
        }
    }
    if (!kBancos.count(pos[1])) return Fail("unknown bank '" + pos[1] + "'", 2);
    int64_t run = 0;
    if (!core::text::TryStrToInt(pos[2], run)) return Fail("RUN must be a number", 2);
    std::string arquivo;
    const int codigo = EnviaRemessa(pos[0], pos[1], run, moduleDir, std::cout, arquivo);
    if (codigo == 0) std::cout << arquivo << '\n';
    return codigo;
}

}  // namespace

namespace remessa_command {

int Envia(HostSession& sessaoHost, const std::string& banco, int64_t run, const std::string& moduleDir,
          std::ostream& saida, std::string& arquivo, TModuloBankdesk& modulo, bool libera);

}  // namespace remessa_command

int EnviaRemessa(const std::string& dataDir, const std::string& banco, int64_t run, const std::string& moduleDir,
                 std::ostream& saida, std::string& arquivo) {
    // bankdesk is mapped while the login's password is checked: neither needs the other, and
    // each failure is still told in its turn
    TModuloBankdesk modulo;
    auto carregado = std::async(std::launch::async, [&] { return modulo.Carrega(moduleDir); });
    std::unique_ptr<HostSession> sessao;
    try {
        sessao = std::make_unique<HostSession>(dataDir);
    } catch (const std::exception& e) {
        carregado.wait();
        return Fail(e.what(), 1);
    }
    carregado.wait();
    return remessa_command::Envia(*sessao, banco, run, moduleDir, saida, arquivo, modulo, true);
}

int EnviaRemessa(HostSession& sessaoHost, const std::string& banco, int64_t run, const std::string& moduleDir,
                 std::ostream& saida, std::string& arquivo, TModuloBankdesk* carregado) {
    TModuloBankdesk proprio;
    return remessa_command::Envia(sessaoHost, banco, run, moduleDir, saida, arquivo, carregado ? *carregado : proprio,
                                  !carregado);
}

namespace remessa_command {

// libera: bankdesk is released (LibExit) at the end, by the send that loaded it for itself.
int Envia(HostSession& sessaoHost, const std::string& banco, int64_t run, const std::string& moduleDir,
          std::ostream& saida, std::string& arquivo, TModuloBankdesk& modulo, bool libera) {
    remessa_command::InteracaoRemessa interacao(saida);
    interacao.SetMessageLines(true);
    ui::InteractionScope escopoInteracao(&interacao);
    const std::string& dataDir = sessaoHost.DataDir();
    HostSession* const sessao = &sessaoHost;
    // a send that stops early leaves nothing open on the session, its session rows least of all
    struct Desfaz {
        HostSession& sessao;
        ~Desfaz() {
            try {
                if (sessao.Connection().InTransaction()) sessao.Connection().Rollback();
            } catch (const std::exception&) {
            }
        }
    } desfaz{sessaoHost};
    try {
        if (!remessa_command::TravaRun(*sessao, run)) return Fail("payment run " + std::to_string(run) + " is being sent", 1);
        sessao->WriteSessionRows(sessao->ConnectionParameters());
    } catch (const std::exception& e) {
        return Fail(e.what(), 1);
    }
    if (!remessa_command::kBancos.count(banco)) return Fail("unknown bank '" + banco + "'", 2);

    Impressoes impressoes(dataDir);
    if (int falha = modulo.Abre(moduleDir, remessa_command::kPrefixo + banco)) return falha;
    auto entrada = reinterpret_cast<remessa_command::RemessaFn>(modulo.Entrada);

    // The host's own windows query through its own alias table, on its session.
    TAliasesSessao aliases(*sessao);
    // Relative remittance folders are kept under the data folder; the caller's folder is
    // given back at the end.
    const remessa_command::fs::path pastaAnterior = remessa_command::fs::current_path();
    struct Volta {
        remessa_command::fs::path pasta;
        ~Volta() {
            std::error_code ec;
            remessa_command::fs::current_path(pasta, ec);
        }
    } volta{pastaAnterior};
    int codigo = 0;
    const auto morre = ConexaoQueMorre(sessao->Connection());
    try {
        db::AliasScope escopo(aliases.Aliases);
        remessa_command::fs::current_path(dataDir);
        TF_Enviar_Pagamento_Banco pagamento(nullptr);
        TF_Enviar_Pagamento_Banco_Senha senha(nullptr);
        if (!MontaEnviarPagamentoBanco(pagamento, senha, static_cast<double>(run)))
            return Fail("payment run " + std::to_string(run) + " not found", 1);
        const std::string pasta = pagamento.Q_Parametro.IsEmpty()
                                      ? std::string()
                                      : pagamento.Q_Parametro.FieldByName("DIRETORIO_ARQUIVO_REMESSA").AsString();
        if (!core::text::Trim(pasta).empty() && remessa_command::fs::path(pasta).is_relative()) remessa_command::fs::create_directories(pasta);
        HandInstallation(modulo.Lib, sessao->Settings());
        modulo.DBSync(nullptr, morre ? morre.get() : &sessao->Connection(), nullptr);
        sessao->EndHandOver(false);
        try {
            entrada(pagamento, senha);
            auto rs = sessao->Session().Execute(
                "SELECT SITUACAO, NOME_ARQUIVO FROM ORVEX_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " +
                std::to_string(run));
            if (!rs.rows.empty() && rs.rows[0][0].AsString() == "E") {
                remessa_command::fs::path f = remessa_command::fs::absolute(pasta + rs.rows[0][1].AsString() + (banco == "santander" ? ".TXT" : ".REM"));
                arquivo = f.lexically_normal().string();
            } else {
                codigo = Fail("remittance not written", 1);
            }
        } catch (const core::Abort&) {
            // the inconsistency report is a preview nobody sees here: its lines go to the output
            auto log = sessao->Session().Execute(
                "SELECT SEQUENCIAL_TITULO_PAGAR, OBSERVACAO FROM ORVEX_FIN.LOG_REMESSA_PAGFOR ORDER BY 1, 2");
            for (const auto& r : log.rows) saida << "log: " << r[0].AsString() << '\t' << r[1].AsString() << '\n';
            codigo = Fail("remittance cancelled", 1);
        } catch (const std::exception& e) {
            codigo = Fail(remessa_command::kPrefixo + banco + ": " + e.what(), 1);
        }
        // a module kept loaded for more sends is released once, by the one that keeps it
        if (libera) modulo.LibExit();
        // what a cancelled run logged stays, as its statements would have kept it alone
        if (sessao->Connection().InTransaction()) sessao->Connection().Commit();
    } catch (const std::exception& e) {
        codigo = Fail(e.what(), 1);
    }
    ui::Dispatch::ProcessPending();
    return codigo;
}

const CommandRegistrar registrar("remessa", kUsage.substr(std::string("usage: orvex-host ").size()), Remessa);

}  // namespace
}  // namespace host
