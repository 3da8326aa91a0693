#include "integrations/soap/UnidadesSoap.h"

#include "UnidadesIntegracoes.h"
#include "integrations/soap/pamcard/UnidadePamCard.h"
#include "integrations/soap/tms/UnidadesTms.h"
#include "platform/net/SoapUnit.h"

// The transport-management units come between the traceability and the invoice-storage units;
// the freight-payment unit last.
std::vector<net::soap::ClientUnit*> UnidadesSoap() {
    std::vector<net::soap::ClientUnit*> u = {&SoapUnit_WS_CEP(), &SoapUnit_WSIntegracaoRavex(),
                                             &SoapUnit_WSIntegracaoSafeTrace()};
    for (net::soap::ClientUnit* tms : UnidadesTms()) u.push_back(tms);
    for (net::soap::ClientUnit* outra :
         {&SoapUnit_InvoiceCareServices1(), &SoapUnit_WS_MDE(), &SoapUnit_U_RoterizacaoVisilogWS()})
        u.push_back(outra);
    u.push_back(&UnidadePamCard());
    return u;
}

void IniciaUnidadesSoap() {
    for (net::soap::ClientUnit* u : UnidadesSoap()) u->Initialization();
}

void FinalizaUnidadesSoap() {
    auto unidades = UnidadesSoap();
    for (auto it = unidades.rbegin(); it != unidades.rend(); ++it) (*it)->Finalization();
}
