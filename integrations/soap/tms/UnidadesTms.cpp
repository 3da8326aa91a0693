#include "integrations/soap/tms/UnidadesTms.h"

#include "UnidadesTmsGeradas.h"
#include "framework/Instalacao.h"
#include "platform/net/SoapUnit.h"

namespace {

// The cargo service in the namespace the installation names (tms_namespace), else the
// placeholder one; set before its first registration.
net::soap::ClientUnit& UnidadeCargas() {
    net::soap::ClientUnit& u = SoapUnit_WSCargas();
    static const bool configurada = [&u] {
        u.SetNamespace("placeholder", Instalacao().namespaceCargas);
        return true;
    }();
    (void)configurada;
    return u;
}

}  // namespace

std::vector<net::soap::ClientUnit*> UnidadesTms() {
    return {&UnidadeCargas(), &SoapUnit_WSNFe(), &SoapUnit_WSCTe(), &SoapUnit_WSMDFe()};
}

void IniciaUnidadesTms() {
    for (net::soap::ClientUnit* u : UnidadesTms()) u->Initialization();
}

void FinalizaUnidadesTms() {
    auto unidades = UnidadesTms();
    for (auto it = unidades.rbegin(); it != unidades.rend(); ++it) (*it)->Finalization();
}
