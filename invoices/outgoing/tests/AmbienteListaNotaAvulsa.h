#pragma once
// The list's own tests share the folder's environment under a suite name of their own.
#include "invoices/outgoing/tests/AmbienteNotaAvulsa.h"

class ListaManual : public AmbienteNotaAvulsa {};
