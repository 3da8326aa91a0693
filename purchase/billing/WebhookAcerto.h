#pragma once
// The settlement webhook: a closed or reopened settlement posted to the webhook service as
// the resource "AcertoPecuarista", with its payment lines and its own fiscal documents.
#include <string>

#include "platform/db/Query.h"
#include "platform/ui/Component.h"

class TAcertoPecuarista : public ui::Component {
public:
    explicit TAcertoPecuarista(ui::Component* owner);
    ORVEX_CLASS("TAcertoPecuarista", ui::Component)

    // "OK" when the post is not set up or the service accepted it, otherwise the failure
    // text; never raises. AOperacao "I" closed, "D" reopened.
    std::string Post_AcertoPecuarista(const std::string& AId_Acerto, const std::string& AOperacao,
                                      const std::string& AJsonRetorno);

    db::Query TDadosAcerto;
    db::Query TFormaPagamentoAcerto;
    db::Query TDocumentoAcerto;
    db::Query TItemDocumentoAcerto;
};
