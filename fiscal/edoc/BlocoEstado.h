#pragma once
// A state write of the e-document documents: one block on a throw-away query of the shared
// connection, committed by itself; its failure raises the step's prefix and the database's text.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace edoc_envio {

void ExecutarBloco(const std::string& bloco, const std::string& prefixo,
                   const std::vector<std::pair<std::string, core::Variant>>& parametros);

}  // namespace edoc_envio
