#pragma once
// The client of the socio-environmental monitoring service: monitoring requests about a
// seller's farm and their answers. Address, login and resources come from the integration
// tables (API "SMGEO"); the seller's and farm's ids at the service from the ERP's own rows.
#include <memory>
#include <string>

#include "platform/core/DateTime.h"

namespace db {
class Database;
class Query;
}  // namespace db

enum class tMetodo { POST, GET, PUT };

struct TResultado {
    bool result = false;
    std::string jsonEnvio, jsonRetorno, mensagemRetorno, situacaoIntegracao, chave, situacao;
};

struct TAutenticacao {
    std::string status, smessage, token, jsonEnviado, jsonRetorno;
};

struct TPecuarista {
    std::string idPecuarista, status;
};

struct TPropriedade {
    std::string idPropriedade;
    TPecuarista pecuarista;
    std::string idVinculo, status, jsonEnvio, jsonRetorno;
};

struct TArquivo {
    std::string idArquivo, url, status;
};

struct TNFe {
    std::string idNFe, status;
};

struct TGTA {
    std::string idGTA, status;
};

struct TVinculo {
    std::string idVinculo, status;
};

struct TMonitoramento {
    std::string idSolicitacao;
    core::DateTime data_solicitacao;
    std::string observacoes, parecer, status_solicitacao, status_solicitacao_descricao;
    core::DateTime data_conclusao;
    std::string status_compra, status_servico, status_monitoramento, status_monitoramento_descricao, smessage,
        monitoramento, bioma, latitude, longitude, coordenadas_alteradas, tipo_monitoramento;
    core::DateTime data_monitoramento;
    std::string analista, anotacoes, status, latitudeDecimal, longitudeDecimal, id_smba, nao_teve_comercializacao;
    core::DateTime data_cadastro_partida;
    std::string user_alteracao_partida, blockChainHash, analise_cartografica_complemento,
        analise_cartografica_parecer, pdf;
};

// The description of a request code ("0" to "3"); "" for any other code.
std::string DescricaoSolicitacao(const std::string& codigo);
// The description of a monitoring code ("0" to "3"); "" for any other code.
std::string DescricaoMonitoramento(const std::string& codigo);
// "yyyy-mm-dd hh:nn:ss" as "dd/mm/yyyy hh:nn:ss", by character positions.
std::string FormataDataServico(const std::string& data);

class tNicePlanetAPI {
public:
    explicit tNicePlanetAPI(db::Database& dataBase);
    virtual ~tNicePlanetAPI();
    tNicePlanetAPI(const tNicePlanetAPI&) = delete;
    tNicePlanetAPI& operator=(const tNicePlanetAPI&) = delete;

    // A new request about the farm (empty idSolicitacao) or the state of request idSolicitacao
    // and its monitoring. Never raises: a failure comes back in status_servico and smessage
    // (with the request code "3" and no request id for a new request), shown in a warning box
    // when exibirMensagem is set.
    TMonitoramento obterMonitoramento(const std::string& car, const std::string& unidade_origem,
                                      const std::string& id_ordem_compra_gado, const std::string& idSolicitacao,
                                      bool exibirMensagem, const std::string& prioridade,
                                      const std::string& observacao, const std::string& id_propriedade_rural);

    // The login token (empty on failure, with the service's message in smessage); logged
    // under prefixo + " " + chave. Raises "Autenticação SMGEO - " + message.
    TAutenticacao autenticacao(const std::string& chave, const std::string& prefixo);
    // The farm's ids at the service from the ERP's rows: the farm passed in first, then the
    // order's own farm (the request is about the farm passed in).
    TPropriedade listarPropriedadeOffline(const std::string& id_ordem_compra_gado,
                                          const std::string& id_propriedade_rural);
    TPecuarista listarPecuaristaOffline(const std::string& id_ordem_compra_gado,
                                        const std::string& id_propriedade_rural);

    // The seller's id at the service by CPF or CNPJ; logged under the order.
    TPecuarista listarPecuarista(const std::string& cpf, const std::string& id_ordem_compra_gado);
    // The farm's id at the service by CAR, then its seller's (by the order owner's CPF or CNPJ,
    // else through the farm's links). Raises when the service does not know the CAR.
    TPropriedade listarPropriedade(const std::string& car, const std::string& id_ordem_compra_gado,
                                   const std::string& tokenMonitoramento);

    // Registrations at the service. Each logs in with the key and its prefix, sends the JSON
    // built by the caller (an empty key sends nothing) and hands the answer back in
    // jsonRetorno; a failure empties the id and puts its text in status. Never raises.
    TPecuarista inserirPecuarista(const std::string& idPecuarista, const std::string& jsonEnvio,
                                  std::string& jsonRetorno);
    TPropriedade inserirPropriedade(const std::string& idPropriedade, const std::string& jsonEnvio,
                                    std::string& jsonRetorno);
    TVinculo inserirVinculo(const std::string& idVinculo, const std::string& jsonEnvio, std::string& jsonRetorno);
    TGTA inserirGTA(const std::string& idGTA, const std::string& jsonEnvio, std::string& jsonRetorno);
    TNFe inserirNFe(const std::string& idNFe, const std::string& jsonEnvio, std::string& jsonRetorno);
    // The member "file" of the JSON names a local file sent as the form file "file".
    TArquivo inserirArquivoPecuarista(const std::string& idArquivo, const std::string& jsonEnvio,
                                      std::string& jsonRetorno);
    TArquivo inserirArquivoPropriedade(const std::string& idArquivo, const std::string& jsonEnvio,
                                       std::string& jsonRetorno);
    TPecuarista alterarPecuarista(const std::string& idPecuarista, const std::string& jsonEnvio,
                                  std::string& jsonRetorno);
    TPropriedade alterarPropriedade(const std::string& idPropriedade, const std::string& jsonEnvio,
                                    std::string& jsonRetorno);
    TVinculo alterarVinculo(const std::string& idVinculo, const std::string& jsonEnvio, std::string& jsonRetorno);
    TNFe alterarNFe(const std::string& idNFE, const std::string& jsonEnvio, std::string& jsonRetorno);
    TArquivo alterarArquivoPecuarista(const std::string& idArquivo, const std::string& jsonEnvio,
                                      std::string& jsonRetorno);
    TArquivo alterarArquivoPropriedade(const std::string& idArquivo, const std::string& jsonEnvio,
                                       std::string& jsonRetorno);

    // Finds the resource under the configured API or an API that names it as principal, and
    // points FServicoHost at it. False (nothing changed) when neither it nor the "SMGEO" API
    // exists; raises when only the resource is missing.
    bool BuscaRecurso(const std::string& nomeRecurso);
    void CarregaAPI(double idApi);
    // One exchange; true when the service answered with a success status. A failed exchange
    // leaves {"status":"error","message":...} in resposta.
    bool EnviaRequisicao(const std::string& url, const std::string& json, std::string& resposta, tMetodo metodo,
                         const std::string& token);
    // The same as a multipart form (always POST): every member but "file" as a field.
    bool EnviaRequisicaoArquivo(const std::string& url, const std::string& json, std::string& resposta,
                                tMetodo metodo, const std::string& token);
    void GravaLogIntegracao(const std::string& chave, const std::string& identificador, const TResultado& resultado,
                            double idRecurso);

    // Time-out of each exchange, in milliseconds (the platform's default when not set).
    int FTempoLimite = 30000;

    db::Database* FDataBase;
    std::string FHost, FUsuario, FSenha, FDominio, FServicoHost;
    double FServicoIdRecurso = 0;
    std::string SQLBuscaRecurso;
    std::unique_ptr<db::Query> QBuscaRecurso;

    // What a registration leaves: the id at the service, the file's URL, the status.
    struct TCadastro {
        std::string id, url, status;
    };
    struct OperacaoCadastro;

private:
    TCadastro Cadastra(const OperacaoCadastro& op, const std::string& chave, const std::string& jsonEnvio,
                       std::string& jsonRetorno);
    // Secrets of this client's logins, hidden from every log row.
    std::string tokenAtual_;
};
