#pragma once
// The SOAP client units of cattlebill, initialized when the module loads, in their order, and
// finalized when it unloads.
#include <vector>

namespace net::soap {
class ClientUnit;
}

// The units in their load order.
std::vector<net::soap::ClientUnit*> UnidadesSoap();
void IniciaUnidadesSoap();
void FinalizaUnidadesSoap();
