#pragma once
// The freight-payment client unit (interface WSTransacional), in cattlebill, bankdesk and
// buyparams alike: registered when the module loads, called by nothing.
namespace net::soap {
class ClientUnit;
}

// The unit, in the namespace the installation names (pamcard_namespace), else its own.
net::soap::ClientUnit& UnidadePamCard();
void IniciaUnidadePamCard();
void FinalizaUnidadePamCard();
