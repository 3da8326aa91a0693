#include "integrations/soap/pamcard/UnidadePamCard.h"

#include "UnidadePamCardGerada.h"
#include "framework/Instalacao.h"
#include "platform/net/SoapUnit.h"

net::soap::ClientUnit& UnidadePamCard() {
    net::soap::ClientUnit& u = SoapUnit_WS_PamCard();
    // before the first registration, whichever module path reaches the unit first
    static const bool configurada = [&u] {
        u.SetNamespace("pamcard", Instalacao().namespacePamCard);
        return true;
    }();
    (void)configurada;
    return u;
}

void IniciaUnidadePamCard() { UnidadePamCard().Initialization(); }

void FinalizaUnidadePamCard() { UnidadePamCard().Finalization(); }
