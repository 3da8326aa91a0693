// Job entries of the buyparams module; DBSync and LibExit come from modules/shell/ModuleEntries.cpp.
#include "framework/Modulo.h"
#include "modules/shell/ModuleShell.h"
