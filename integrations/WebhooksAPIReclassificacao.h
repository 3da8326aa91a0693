#pragma once
// The reclassification webhook: products that leave stock under one code and re-enter under
// another, posted to the webhook service as the resource "Reclassificacao".
#include <string>

#include "platform/db/Query.h"
#include "platform/ui/Component.h"

class TReclassificacao : public ui::Component {
public:
    explicit TReclassificacao(ui::Component* owner);
    ORVEX_CLASS("TReclassificacao", ui::Component)

    // "OK" when the webhook accepted the document or there was nothing to send, otherwise
    // the failure text; never raises. ATipoReclassificacao: "OP", "NF", "FAT" or "EP".
    std::string Post_Reclassificacao(const std::string& AId_Reclassificacao, const std::string& AOperacao,
                                     const std::string& ATipoReclassificacao, const std::string& AJsonRetorno);

    // The document (codigo_empresa, data, documento) and its items, by id_reclassificacao and
    // tipo. (The document query is named apart from the class.)
    db::Query TDadosReclassificacao;
    db::Query TItemReclassificacao;
};
