#pragma once
// The slip-registration service client: registers the slips of a set of titles, keeps their
// PDFs in the slip history and prints them as one batch.
#include <memory>
#include <string>
#include <vector>

namespace db {
class DataSet;
}
namespace net {
class HttpClient;
}
namespace ui {
class RichEdit;
}
class TMapaJSON;

// Installation settings of the service. The token is never written to a log or a message.
struct ConfiguracaoPlugBoleto {
    std::string endereco;          // base address of the service, no trailing "/"
    std::string enderecoDownload;  // base address of the print-batch download
    std::string cnpjSh;            // software house
    std::string cnpjCedente;       // payee
    std::string token;
    int timeoutMs = 30000;
    int esperaDownloadMs = 5000;  // before one slip's PDF is fetched
    int esperaLoteMs = 6000;      // before the batch PDF is fetched
};

// Loaded once: each value from the environment (ORVEX_PLUGBOLETO_URL, _DOWNLOAD_URL, _CNPJ_SH,
// _CNPJ_CEDENTE, _TOKEN, _TIMEOUT_MS, _ESPERA_DOWNLOAD_MS, _ESPERA_LOTE_MS), else from
// "orvex.conf" beside the host program (plugboleto_url=, ...), else the homologation address
// with no credentials.
const ConfiguracaoPlugBoleto& ConfiguracaoServicoPlugBoleto();
void DefineConfiguracaoPlugBoleto(const ConfiguracaoPlugBoleto& configuracao);

// One slip PDF on its way into the history.
struct TDadosBoleto {
    double sequencialTitulo = 0;
    double valorBoleto = 0;
    std::string nomeArquivo;
    std::string origem;
    std::string justificativa;
    std::string arquivoBoleto;
};

namespace boleto {

// Every \u escape becomes its character in UTF-8; the escapes JSON needs (quote, backslash,
// control characters) stay as they are.
std::string DecodificaEscapes(const std::string& texto);
// The eight slip messages of an observation, already filled: sentence by sentence (the text
// after the last "." is one more), trimmed, at most 70 characters, without accents.
std::vector<std::string> MensagensBoleto(const std::string& observacao);
// The slip data of the titles the service registers (payer, assignor, account, values), for the
// titles matching the criterion (a condition on TR, the title, or NS, its outgoing invoice);
// parameters OPCAO_VALOR, DATA_BASE and SOMENTE_COBRANCA.
std::string SqlParametrosPlugBoleto(const std::string& criterio);

}  // namespace boleto

std::unique_ptr<net::HttpClient> CriaHTTPPlugBoleto();
// The slips of every row of Titulos as a JSON array's text; empty without a set.
std::string MontaJSONBoletoPlugBoleto(db::DataSet* Titulos, db::DataSet* ObservacaoBanco, const TMapaJSON& Mapa);
// The print request of the identifiers, its kind from the current row of Titulos.
std::string MontaJSONImpressaoPlugBoleto(const db::DataSet& Titulos, const std::vector<std::string>& Boletos,
                                         const TMapaJSON& Mapa);

std::string RetornaTipoRemessa(double contaCorrente);
bool BoletoNaoGerado(double titulo);
void GravaIntegracaoPlugBoleto(double titulo, const std::string& idIntegracao, const std::string& tipoRemessa);
void GravaBoletoGerado(const TDadosBoleto& dados, const std::string& Origem, const std::string& Justificativa);

void IncluiBoletoPlugBoleto(db::DataSet& Titulos, db::DataSet& ObservacaoBanco, ui::RichEdit* Log);
// Origem "FINANCEIRO" or "GESTAO_VENDAS"; Tela "TITULOS_RECEBER" always stores the PDF, "E-DOC"
// only for a title without one.
void BaixaPDFBoletoPlugBoleto(db::DataSet& Titulos, const std::string& Origem, const std::string& Tela,
                              const std::string& Justificativa);
// Operacao "Print" or "Open" hands the batch file to the shell; Pasta ends in "/" or is
// empty (the temporary folder).
void ImprimeLotePlugBoleto(db::DataSet& Titulos, const std::string& Operacao, ui::RichEdit* Log,
                           const std::string& Pasta);
