#pragma once
// The transport-management client units, in their load order: registered at every load of
// the module, called by nothing.
#include <string>
#include <vector>

namespace net::soap {
class ClientUnit;
}

std::vector<net::soap::ClientUnit*> UnidadesTms();
void IniciaUnidadesTms();
void FinalizaUnidadesTms();
