#pragma once
// A fresh temporary folder of the slip tests, where the slips and the merged file go, and the
// shell requests they make, recorded; both undone when it goes.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/os/Os.h"

class PastaTemporaria {
public:
    PastaTemporaria() {
        char modelo[] = "/tmp/boletosXXXXXX";
        pasta = mkdtemp(modelo);
        const char* antes = getenv("TMPDIR");
        tmpAntes = antes ? antes : "";
        setenv("TMPDIR", (pasta + "/temp").c_str(), 1);
        std::filesystem::create_directories(pasta + "/temp");
    }
    ~PastaTemporaria() {
        if (tmpAntes.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", tmpAntes.c_str(), 1);
        std::filesystem::remove_all(pasta);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    std::string pasta;
    os::RecordingShellSink shell;

private:
    std::string tmpAntes;
    os::ScopedShellSink escopo{shell};
};
