#pragma once
// The module's own state that the framework's routines read: its application object, its
// aliases and whether a browse window was made. Kept apart from the module shell so that
// the routines below the shell need not include it.
#include "platform/db/Database.h"

namespace ui {
class Application;
}

// Set when a browse window is created, never reset; the audit log waits for it.
extern bool EntryGridCriado;

// The module's application object: owner of its windows, exception handler, formats and
// language. Exists from IniciaModulo to FinalizaModulo.
ui::Application& ModuleApplication();
bool ModuloCarregado();
// The shell sets it when the module starts and clears it when it is unloaded.
void DefineAplicacaoModulo(ui::Application* aplicacao);
// The module's aliases ("Data_Base" -> Database1 of DataModule_Library).
db::AliasTable& AliasesModulo();

// Makes the module's aliases current while an entry of the module runs.
class EscopoModulo {
public:
    EscopoModulo() : scope_(AliasesModulo()) {}

private:
    db::AliasScope scope_;
};
