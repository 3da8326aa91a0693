#pragma once
// The document of a purchase order for the webhook service: the order, its payment lines and
// its items, built from three queries over the order.
#include <memory>
#include <string>

#include "platform/net/Json.h"

namespace db {
class Query;
}

class TOrdemCompraAnimais {
public:
    TOrdemCompraAnimais();
    ~TOrdemCompraAnimais();

    // Opens the three queries on the order (a text that is not a number reads order 0) and
    // builds the document with the operation word of the letter ("D" delete, "I" insert, any
    // other update). Raises when the order does not exist.
    net::Json MontaDocumento(const std::string& idOrdemCompra, const std::string& operacao);
    // Posts the document through a connection of its own (always by POST; the letter goes to
    // the log). "OK" when the service accepted it or the resource is not configured (nothing
    // sent), otherwise the failure text; never raises.
    std::string Post_OrdemCompraAnimais(const std::string& AId_OrdemCompraAnimais, const std::string& AOperacao,
                                        const std::string& AJsonRetorno);

    std::unique_ptr<db::Query> TDadosOrdemCompraAnimais;
    std::unique_ptr<db::Query> TFormaPagamentoOrdemCompraAnimais;
    std::unique_ptr<db::Query> TItemOrdemCompraAnimal;
};

// The operation word the webhook log and document use for an operation letter.
std::string RetornaOperacaoWebhook(const std::string& operacao);
