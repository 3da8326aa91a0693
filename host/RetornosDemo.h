#pragma once
#include <cstdint>
#include <string>

namespace host {

// Writes DATA_DIR/retornos/BANK.RET for every bank with a return reader: the bank's answer
// to its demo payment run, confirming every other item and rejecting the rest.
void EscreveRetornosDemo(const std::string& dataDir);

// Whether `orvex-host retorno` has a return reader for the bank (as `remessa` names banks).
bool BancoComRetorno(const std::string& banco);

// The bank's answer to a remittance file written for one of its sent runs (by the file's name;
// `run` chooses among runs sent under the same name, 0 for any): DATA_DIR/retornos/NAME.RET,
// whose path is returned. Raises core::Exception when no sent run of the bank has that file.
std::string RespondeRemessa(const std::string& dataDir, const std::string& banco, const std::string& arquivo,
                            int64_t run = 0);

}  // namespace host
