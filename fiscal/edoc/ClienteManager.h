#pragma once
// The exchange with the outside e-document server: connection settings of a company, request
// forms, error replies and the reading of a document's reply.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fiscal/edoc/Tipos.h"

namespace db {
class DataSet;
}  // namespace db
namespace net {
class HttpClient;
}  // namespace net

namespace edoc {

// What reading a reply depends on besides its text: the company's delimiter, the tab that
// shows and the database's description of a situation code.
struct ContextoRetorno {
    std::string delimitador = "|";
    bool modoMDFe = false;
    bool modoNFSe = false;
    bool modoCTe = false;
    // substr(ORVEX_NFE.descricao_situacao(:situacao),1,100); empty when not set
    std::function<std::string(const std::string& situacao)> descricaoSituacao;
};

// descricaoSituacao read from the server routine on the named database.
std::function<std::string(const std::string& situacao)> descricaoSituacaoDoBanco(const std::string& nomeBanco);

struct LinhaLog {
    std::string texto;
    TCorLogEDoc cor = TCorLogEDoc::Preto;
};

std::string EncodeURLText(const std::string& texto);
bool validaExceptionSemRetornarExcecao(const std::string& retorno);
// Raises "class message" when the reply is an error reply.
void validaException(const std::string& retorno, const std::string& delimitador);

// The text with its first 9 characters dropped, cut after "</nfeProc>" ("</cteProc>" for CT-e).
std::string obterXmlProcessado(const std::string& texto, bool cte = false);

// Fills r (fresh) from one consultation reply line; r keeps what was read when it raises.
void lerRetornoManager(const std::string& retorno, TRetornoManager& r, double idDocumento,
                       const ContextoRetorno& contexto);

// Consultation of a key by the active document kind (consultarFacade).
using ConsultaFacade = std::function<void(const std::string& chave, TRetornoManager& r, double idDocumento)>;
void obterRetornoManager(int idDocumento, const std::string& chave, TRetornoManager& r, bool consultar,
                         const std::string& descricaoFormaEmissao, const std::string& retorno,
                         const ContextoRetorno& contexto, const ConsultaFacade& consultarFacade);

// exibirRetornoManager's line for one reply.
LinhaLog linhaRetornoManager(const TRetornoManager& r, const std::string& tipoDocumento);

// The value of NumeroAutomatico in a name=value reply, empty when absent.
std::string lerNumeroAutomatico(const std::string& resposta);

// Query strings of the consultations.
std::string consultaLote(const std::string& numeroLote);
std::string consultaPorChave(const std::string& chave);
std::string consultaXmlCancelamento(const std::string& chave);

// The Cookie header's text with the password replaced by "***".
std::string mascararSenha(const std::string& texto);

// Whole-request time-out of the installation (edoc_timeout_ms / ORVEX_EDOC_TIMEOUT_MS), 30000.
int tempoLimiteManagerMs();

class ClienteManager {
public:
    using Campos = std::vector<std::pair<std::string, std::string>>;

    ClienteManager();
    ~ClienteManager();
    ClienteManager(const ClienteManager&) = delete;
    ClienteManager& operator=(const ClienteManager&) = delete;

    // Reads the parameters row (its current row); "" when ready, else the failure box text,
    // and the client is cleared so that no request reaches the previous company's server.
    std::string setarParametrosEDoc(const db::DataSet& parametros, const std::optional<std::string>& cnpj);
    void limpar();
    bool configurado() const { return !ServerURL.empty(); }

    std::string ServerURL;
    std::string delimitador;
    // The custom header line's value (after "Cookie: "), empty before a company is set.
    const std::string& cookie() const { return cookie_; }

    // The reply text; raises on a transport failure, an error status or a client not set.
    std::string Get(const std::string& caminho, const std::string& consulta = "");
    // Form body: each value through EncodeURLText, "&" joined.
    std::string Post(const std::string& caminho, const Campos& campos);
    // The e-mail and NFS-e export body: the fields one "name=value" a line, the whole text
    // through EncodeURLText.
    std::string PostTextoCodificado(const std::string& caminho, const Campos& campos);

    std::string enviarLote(const std::string& textoLote);
    std::string consultarLote(const std::string& numeroLote);
    void consultarNFePorChave(const std::string& chave, TRetornoManager& r, double idDocumento,
                              const ContextoRetorno& contexto);
    std::string consultarXmlCancelamento(const std::string& chave);
    std::string resolver(const std::string& chave);
    std::string descartar(const std::string& chave);
    std::string status();
    std::string alterarModo(const std::string& modo);
    std::string xml(const std::string& chave);
    // tipo "NFE", "NFCE", "CTE" or "MDFE"
    std::string numeroAutomatico(const std::string& tipo);

    // Whole-request time-out in milliseconds.
    int tempoLimite() const;

    // Fetches a file at an address the server gave into the path, with the request time-out.
    // Only addresses on the server's own host and port are fetched; any other, a failed
    // transfer or an error status raise.
    void baixarArquivo(const std::string& endereco, const std::string& destino);

    // ---- a client set by hand (the point of sale's SAT manager): its address, the Cookie
    // header's value, the reply delimiter and headers of its own; cleared by limpar.
    void definir(const std::string& url, const std::string& cookie, const std::string& delimitadorRespostas);
    void definirCabecalho(const std::string& nome, const std::string& valor);
    // The body sent as it is, with its content type.
    std::string PostCorpo(const std::string& caminho, const std::string& corpo, const std::string& tipo);

private:
    std::unique_ptr<net::HttpClient> http_;
    std::string cookie_;
};

}  // namespace edoc
