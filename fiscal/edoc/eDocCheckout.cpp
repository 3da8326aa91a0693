// Card sales paid through the checkout link: the card is only pre-authorised when the customer
// pays, so before a note leaves its payment is checked (still valid, paid or authorised, enough
// for the note) and once it is authorised the amount is captured. A note that fails either step
// goes back to processing, so the next resolve retries the capture.
#include <memory>
#include <string>

#include "fiscal/edoc/eDoc.h"
#include "framework/ORVEX.h"
#include "integrations/CieloAPICheckout.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace edoc_checkout {

constexpr const char* kPreAutorizacao = "A Pré Autorização do Cartão de Crédito do Pedido ";

struct Checkout {
    TCieloCheckout* cliente = ui::Create<TCieloCheckout>(nullptr);
    ~Checkout() { cliente->Free(); }
};

std::string Valor(double v) { return core::text::FormatFloat("#,##0.00", v); }

}  // namespace edoc_checkout

void TF_eDoc::consultarPagamentosVendasCartao() {
    db::Query& vendas = *Q_VendasCartao;
    vendas.Close();
    vendas.Open();
    if (vendas.IsEmpty()) return;
    edoc_checkout::Checkout checkout;
    for (vendas.First(); !vendas.Eof(); vendas.Next()) {
        const double id = vendas.FieldByName("ID_NOTA_FISCAL").AsFloat();
        const std::string pedido = vendas.FieldByName("SEQUENCIAL_PEDIDO").AsString();
        try {
            exibirLog("Integração Vendas Cartão - Consultando Pagamento ..." + vendas.FieldByName("DOCUMENTO").AsString(),
                      TCorLogEDoc::Preto);
            std::string json;
            const std::string resultado = checkout.cliente->ConsultarPagamentoCheckoutOrderNumber(pedido, json);
            if (resultado != "OK") throw core::Exception(resultado);
            db::Query& historico = *Q_HistoricoTransacaoCartao;
            historico.Close();
            historico.ParamByName("SEQUENCIAL_PEDIDO").SetAsString(pedido);
            historico.Open();
            historico.First();
            const double valorNota = vendas.FieldByName("VALOR_TOTAL").AsFloat();
            const double preAutorizado = historico.FieldByName("VALOR").AsFloat();
            const int status = static_cast<int>(historico.FieldByName("STATUS").AsInteger());
            if (DataServidor().Value() > historico.FieldByName("VIGENCIA_AUTORIZACAO").AsFloat()) {
                setarProcessamento(id);
                exibirLog(std::string(edoc_checkout::kPreAutorizacao) + pedido + " expirou!", TCorLogEDoc::Vermelho);
            } else if (status != 2 && status != 7) {
                setarProcessamento(id);
                exibirLog(std::string(edoc_checkout::kPreAutorizacao) + pedido + " está com status (" +
                              historico.FieldByName("DESCRICAO_STATUS").AsString() + ")",
                          TCorLogEDoc::Vermelho);
            } else if (valorNota > preAutorizado) {
                setarProcessamento(id);
                exibirLog("O Valor da Nota Fiscal (" + edoc_checkout::Valor(valorNota) +
                              ") ultrapassa o valor Pré Autorizado no Cartão de Crédito (" +
                              edoc_checkout::Valor(preAutorizado) + ")",
                          TCorLogEDoc::Vermelho);
            }
        } catch (const core::Abort&) {
            throw;
        } catch (const std::exception& e) {
            setarProcessamento(id);
            exibirLog(MensagemPacote(e.what()), TCorLogEDoc::Vermelho);
        }
    }
}

void TF_eDoc::capturarTransacoesVendasCartao() {
    db::Query& vendas = *Q_VendasCartao;
    vendas.Close();
    vendas.Open();
    if (vendas.IsEmpty()) return;
    edoc_checkout::Checkout checkout;
    for (vendas.First(); !vendas.Eof(); vendas.Next()) {
        const double id = vendas.FieldByName("ID_NOTA_FISCAL").AsFloat();
        try {
            exibirLog("Integração Vendas Cartão - Atualizando valor da transação ..." +
                          vendas.FieldByName("DOCUMENTO").AsString(),
                      TCorLogEDoc::Preto);
            std::string json;
            const std::string resultado =
                checkout.cliente->CapturarTransacao(vendas.FieldByName("SEQUENCIAL_PEDIDO").AsString(), json);
            if (resultado != "OK") throw core::Exception(resultado);
            exibirLog("Integração Vendas Cartão - Transação OK", TCorLogEDoc::Verde);
        } catch (const core::Abort&) {
            throw;
        } catch (const std::exception& e) {
            setarProcessamento(id);
            exibirLog(MensagemPacote(e.what()), TCorLogEDoc::Vermelho);
        }
    }
}
