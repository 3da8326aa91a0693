#pragma once
// A statement of the transport prints and insurance committed on its own, as the window's own
// queries with their commit did (inside a transaction already open, left to it).
#include <string>

#include "framework/Consultas.h"

namespace transporte {

void ExecutaGravando(const std::string& sql, const notas::Valores& valores);

}  // namespace transporte
