#include "integrations/soap/tms/UnidadesTms.h"

#include "UnidadesTmsGeradas.h"
#include "platform/net/SoapUnit.h"

std::vector<net::soap::ClientUnit*> UnidadesTms() {
    return {&SoapUnit_WSCargas(), &SoapUnit_WSNFe(), &SoapUnit_WSCTe(), &SoapUnit_WSMDFe()};
}

void IniciaUnidadesTms() {
    for (net::soap::ClientUnit* u : UnidadesTms()) u->Initialization();
}

void FinalizaUnidadesTms() {
    auto unidades = UnidadesTms();
    for (auto it = unidades.rbegin(); it != unidades.rend(); ++it) (*it)->Finalization();
}

void ListaUnidadesRegistradas(std::vector<std::string>& linhas) {
    for (std::string& l : net::soap::UnitListing(net::soap::ModuleRegistries())) linhas.push_back(std::move(l));
}
