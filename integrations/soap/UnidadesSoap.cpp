#include "integrations/soap/UnidadesSoap.h"

#include "UnidadesIntegracoes.h"
#include "UnidadesTransporte.h"
#include "platform/net/SoapUnit.h"

namespace {

std::vector<net::soap::ClientUnit*> Unidades() {
    return {&SoapUnit_WS_CEP(), &SoapUnit_WSNFe(), &SoapUnit_WSCTe(), &SoapUnit_WSMDFe()};
}

}  // namespace

void IniciaUnidadesSoap() {
    for (net::soap::ClientUnit* u : Unidades()) u->Initialization();
}

void FinalizaUnidadesSoap() {
    auto unidades = Unidades();
    for (auto it = unidades.rbegin(); it != unidades.rend(); ++it) (*it)->Finalization();
}

std::vector<std::string> ListaUnidadesSoap() { return net::soap::UnitListing(net::soap::ModuleRegistries()); }
