// Job entries of the cattlebill module; DBSync and LibExit come from modules/shell/ModuleEntries.cpp.
#include "framework/Modulo.h"
#include "modules/shell/ModuleShell.h"
