#pragma once
#include <cstdint>
#include <ostream>
#include <string>

namespace host {

class HostSession;
struct TModuloBankdesk;

// Sends payment run `run` of the data folder to its bank as `orvex-host remessa` does: the
// messages of the send go to `saida`, failures to stderr. 0 with the written file's path in
// `arquivo`, or the exit code of the failure.
int EnviaRemessa(const std::string& dataDir, const std::string& banco, int64_t run, const std::string& moduleDir,
                 std::ostream& saida, std::string& arquivo);
// The same on a session already open on the data folder, which stays open for more sends;
// with `modulo`, bankdesk as an earlier send left it: loaded, and not yet released (LibExit) by
// the send, which the caller does once after the last.
int EnviaRemessa(HostSession& sessao, const std::string& banco, int64_t run, const std::string& moduleDir,
                 std::ostream& saida, std::string& arquivo, TModuloBankdesk* modulo = nullptr);

}  // namespace host
