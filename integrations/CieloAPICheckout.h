#pragma once
// Sales orders paid by card through the checkout API: the order's payment link, the payment
// made through it, and the capture or void of the pre-authorised amount. Each operation
// records the card state on the order and a row of its card history.
#include <string>

#include "platform/ui/Component.h"

class TTervaliaCheckoutConn;

class TCieloCheckout : public ui::Component {
public:
    explicit TCieloCheckout(ui::Component* owner) : ui::Component(owner) { SetName("CieloCheckout"); }
    ORVEX_CLASS("TCieloCheckout", ui::Component)

    // Each takes the order's SEQUENCIAL_PEDIDO, returns "OK" or the failure text and never
    // raises; the service's reply comes back in AJsonRetorno.
    std::string CriarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
    std::string AtualizarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
    std::string ConsultarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
    std::string ExcluirLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
    std::string ConsultarPagamentoIDLink(const std::string& AIdPedido, std::string& AJsonRetorno);
    std::string ConsultarPagamentoCheckoutOrderNumber(const std::string& AIdPedido, std::string& AJsonRetorno);
    std::string CapturarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno);
    std::string CancelarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno);

    // The payment status number of a status text (ASCII letters compared in upper case); 0
    // when unknown.
    static int RetornaCodigoStatus(const std::string& status);
    // The value of the first pair named value (trimmed, any case), depth first; "" when none.
    static std::string getCamposJsonString(const std::string& json, const std::string& value);
    // The order's latest link authorisation is still valid at the database's time.
    bool AutorizacaoVigente(TTervaliaCheckoutConn& conexao, const std::string& AIdPedido);

private:
    struct Operacao;
    std::string Executa(const Operacao& op, const std::string& AIdPedido, std::string& AJsonRetorno);
};
