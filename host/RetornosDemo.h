#pragma once
#include <string>

namespace host {

// Writes DATA_DIR/retornos/BANK.RET for every bank with a return reader: the bank's answer
// to its demo payment run, confirming every other item and rejecting the rest.
void EscreveRetornosDemo(const std::string& dataDir);

}  // namespace host
