#pragma once
// What the module prints or hands to the shell while a command runs goes to
// DATA_DIR/impressoes/, one file per job, each named on standard output.
#include <string>

#include "platform/os/PrintFolder.h"

namespace host {

class Impressoes {
public:
    explicit Impressoes(const std::string& dataDir);

private:
    os::PrintFolderSink sink_;
    os::ScopedPrintFolder scope_;
};

}  // namespace host
