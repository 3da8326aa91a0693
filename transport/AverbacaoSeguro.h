#pragma once
// The insurers' cargo-registration client: what is sent for a CT-e, read from the database, the
// call to the insurer's service and the reading of its XML reply.
#include <memory>
#include <string>

namespace net {
class HttpClient;
}  // namespace net

namespace transporte {

// What the insurer's answer was; the order is the service's (0 to 4).
enum class TTipoRetorno { trAverbado, trErroAverbacao, trTeste, trNaoUtilizaWebService, trNaoPossuiSeguradora };

struct TEnvioAverbacao {
    bool utilizaWebService = false;
    // senha is the insurer's password: it goes in the call alone, never in a log or message.
    std::string usuario, senha, codAtm, xmlCte, xmlCteCancel;
    int retorno = -1;  // 1 the insurer uses the service, 0 it does not, -1 no applicable insurance
};

struct TXMLAverbacao {
    std::string XML;  // the whole reply as received
    std::string NumDoc, SerieDoc, FilialDoc, CNPJEmissor, DataAverbacao, HoraAverbacao, ProtocoloAverbacao,
        CodigoErro, ValorEnviado, ValorEsperado, Limite, DescCompletaErro;
    TTipoRetorno tipoRetorno = TTipoRetorno::trNaoPossuiSeguradora;
};

// The service's registration operation as the manager uses it.
class ATMWebSvrPortType {
public:
    virtual ~ATMWebSvrPortType() = default;
    virtual std::string averbaCTe20(const std::string& usuario, const std::string& senha, const std::string& codatm,
                                    const std::string& xmlCTe) = 0;
};

// The endpoint is the installation's (ORVEX_SEGURADORA_URL, else seguradora_url= in orvex.conf
// beside the program); an empty address takes it. http: the caller's client, else one of its own.
std::unique_ptr<ATMWebSvrPortType> obterServicoAverbacao(bool useWSDL, const std::string& address,
                                                         net::HttpClient* http = nullptr);
// The installation's endpoint, and a replacement for it (tests and the services host).
std::string EnderecoServicoAverbacao();
void DefineEnderecoServicoAverbacao(const std::string& endereco);

void lerEnvioAverbacao(TEnvioAverbacao& dados, double idCte);
// Raises for a reply that is no XML or whose kind element is not under the document element.
void lerRetornoAverbacao(const std::string& resposta, TXMLAverbacao& resultado);
void averbarSeguroATM(bool cancelar, TXMLAverbacao& resultado, double idCte);

}  // namespace transporte
