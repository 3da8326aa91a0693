#pragma once
// The meat-traceability service: the XML of a romaneio's orders sent to SafeTrace.
#include <string>

// Sends the traceability XML of each order of the romaneio not sent yet (Tipo 1: a romaneio),
// for the company whose INTEGRA_SAFE_TRACE is 1. Returns at once for now: the client of the
// service comes with the trip-monitoring work.
void EnviaRomaneioSafeTrace(std::string& XML, int Tipo, double Romaneio, double Empresa);
