#pragma once
// What the bank-file commands share: bankdesk loaded with the entry they call, and the
// host's own alias table, under which the host's windows query on the command's session.
#include <string>

#include "host/ModuleLibrary.h"
#include "platform/db/Database.h"

namespace host {

class HostSession;

// bankdesk, its hand-over routines and one of its entries.
struct TModuloBankdesk {
    ModuleLibrary Lib;
    DBSyncFn DBSync = nullptr;
    LibExitFn LibExit = nullptr;
    void* Entrada = nullptr;
    // Loads bankdesk from moduleDir (or where FindModule looks), unless it is loaded already,
    // and looks its routines up; 0, or the exit code once the failure is reported.
    int Abre(const std::string& moduleDir, const std::string& entrada);
    // The load alone, for a thread while the login is checked: what failed is told by the
    // next Abre, in its turn. Empty, or the failure.
    std::string Carrega(const std::string& moduleDir);

private:
    bool carregado_ = false;
    std::string falha_;
};

// "Data_Base" on the session's connection; registered for as long as it lives.
struct TAliasesSessao {
    explicit TAliasesSessao(HostSession& sessao);
    ~TAliasesSessao();
    db::AliasTable Aliases;
    db::Database Base;
};

}  // namespace host
