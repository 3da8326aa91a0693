#include "integrations/SafeTrace.h"

void EnviaRomaneioSafeTrace(std::string& /*XML*/, int /*Tipo*/, double /*Romaneio*/, double /*Empresa*/) {}
