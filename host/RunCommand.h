#pragma once
// The run of `run` (session, module, hand-over, one job, LibExit) for the commands that drive
// one module as it does but with a job of their own (`devolucao`).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/HostSession.h"

namespace host {

class ModuleLibrary;

namespace run_command {

struct Options {
    std::string dataDir, module, entry, window, script;
    std::optional<std::string> windowArg;
    bool modal = false;
    bool userGiven = false, passwordGiven = false;
    bool batch = false;
    bool geometry = false;
    bool lint = false;
    std::string screenshotDir;
    std::string user = HostSession::kDefaultUser;
    std::string password = HostSession::kDefaultPassword;
    int language = 1;
    std::string moduleDir;
};

// What the run calls after DBSync, made once the module is loaded; nullptr with the error
// refuses the command line (exit 2).
using JobFactory =
    std::function<std::function<void()>(const Options&, const ModuleLibrary&, HostSession&, std::string& error)>;

// The options of `run`'s command line; nullopt with the error for a bad one.
std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);

// The run with those options (the interaction, the session, the module and its hand-over).
int Executa(Options opcoes, const JobFactory& fazJob);

}  // namespace run_command
}  // namespace host
