#pragma once
// The table of top windows the host opens by name, read from the framework's registered
// windows: what a module's OrvexModuleWindows answers, and the host's own windows too.
#include "framework/Modulo.h"
#include "modules/shell/ModuleShell.h"

namespace modules::shell {

inline const ModuleWindows* TabelaJanelas(ModuleWindows& janelas) {
    janelas.names = JanelasRegistradas();
    janelas.open = [](const char* nome, bool Modal) { AbreJanelaRegistrada(nome, Modal); };
    janelas.takesArgument = [](const char* nome) { return JanelaTomaArgumento(nome); };
    janelas.openOn = [](const char* nome, bool Modal, const char* argumento) {
        AbreJanelaRegistrada(nome, Modal, argumento);
    };
    return &janelas;
}

}  // namespace modules::shell
