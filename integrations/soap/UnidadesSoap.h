#pragma once
// The SOAP client units of cattlebill, initialized when the module loads, in their order, and
// finalized when it unloads.
#include <string>
#include <vector>

namespace net::soap {
class ClientUnit;
}

// The units in their load order.
std::vector<net::soap::ClientUnit*> UnidadesSoap();
void IniciaUnidadesSoap();
void FinalizaUnidadesSoap();
// One line per unit registered in the module's registries, in load order.
std::vector<std::string> ListaUnidadesSoap();
