#include "purchase/orders/NicePlanetAPI.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Json.h"
#include "platform/ui/Application.h"
#include "purchase/orders/DataModuleTervaliaAPI.h"

namespace {

const char* const kSucesso = "Operação realizada com sucesso!";
const char* const kMascara = "********";

// A failed exchange or a resource that cannot be reached: the request id is not kept.
struct FalhaTroca : core::Exception {
    using core::Exception::Exception;
};

[[noreturn]] void Erro(const std::string& membro, const char* esperado) {
    throw core::Exception("Resposta do SMGEO fora do padrão: \"" + membro + "\" não é " + esperado);
}

// Members read leniently: absent gives the empty value, another JSON type is an error.
std::string Texto(const net::Json& o, const std::string& nome) {
    if (!o.is_object()) Erro(nome, "um objeto");
    auto it = o.find(nome);
    if (it == o.end()) return {};
    if (!it->is_string()) Erro(nome, "texto");
    return it->get<std::string>();
}

double Numero(const net::Json& o, const std::string& nome) {
    if (!o.is_object()) Erro(nome, "um objeto");
    auto it = o.find(nome);
    if (it == o.end()) return 0;
    if (!it->is_number()) Erro(nome, "número");
    return it->get<double>();
}

bool Logico(const net::Json& o, const std::string& nome) {
    if (!o.is_object()) Erro(nome, "um objeto");
    auto it = o.find(nome);
    if (it == o.end()) return false;
    if (!it->is_boolean()) Erro(nome, "lógico");
    return it->get<bool>();
}

net::Json Objeto(const std::string& texto) {
    net::Json o = net::ParseJson(texto);
    if (!o.is_object()) throw core::Exception("Resposta do SMGEO fora do padrão: esperado um objeto JSON");
    return o;
}

net::Json Lista(const std::string& texto) {
    net::Json l = net::ParseJson(texto);
    if (!l.is_array()) throw core::Exception("Resposta do SMGEO fora do padrão: esperada uma lista JSON");
    return l;
}

// A member that may be unreadable without stopping the others.
std::string TextoTolerante(const net::Json& o, const std::string& nome) {
    try {
        return Texto(o, nome);
    } catch (const core::Exception&) {
        return {};
    }
}

core::DateTime DataServico(const std::string& texto) {
    core::DateTime d(0);
    if (core::text::Trim(texto).empty()) return d;
    if (!core::text::TryStrToDate(FormataDataServico(texto), d)) return core::DateTime(0);
    return d;
}

std::string Inteiro(double v) { return core::text::IntToStr(static_cast<int64_t>(std::llround(v))); }

std::string JsonErro(const std::string& mensagem) {
    net::Json o = net::Json::object();
    o["Erro"] = mensagem;
    return net::JsonToString(o);
}

// Hides the login's password and the token in a text kept in the log: the members that carry
// them in a JSON text, and the token wherever it appears.
std::string Mascara(std::string texto, const std::string& token) {
    net::Json o;
    if (net::TryParseJson(texto, o) && o.is_object()) {
        bool mudou = false;
        for (const char* nome : {"senha", "X-Token"})
            if (o.contains(nome)) {
                o[nome] = kMascara;
                mudou = true;
            }
        if (mudou) texto = net::JsonToString(o);
    }
    if (!token.empty()) texto = core::text::StringReplaceAll(texto, token, kMascara);
    return texto;
}

}  // namespace

std::string DescricaoSolicitacao(const std::string& codigo) {
    if (codigo == "0") return "Em Aberto";
    if (codigo == "1") return "Em Análise";
    if (codigo == "2") return "Respondida";
    if (codigo == "3") return "Dados Insuficientes";
    return {};
}

std::string DescricaoMonitoramento(const std::string& codigo) {
    if (codigo == "0") return "Em Aberto";
    if (codigo == "1") return "Liberado";
    if (codigo == "2") return "Alerta";
    if (codigo == "3") return "Bloqueado";
    return {};
}

std::string FormataDataServico(const std::string& data) {
    if (data.size() < 10) return data;
    std::string out = data.substr(8, 2) + "/" + data.substr(5, 2) + "/" + data.substr(0, 4);
    if (data.size() > 10) out += data.substr(10);
    return out;
}

tNicePlanetAPI::tNicePlanetAPI(db::Database& dataBase) : FDataBase(&dataBase) {
    DMTervaliaAPI = new TDMTervaliaAPI();
    CarregaAPI(0);
    SQLBuscaRecurso =
        "SELECT R.ID_INTEGRACAO_RECURSO, A.ID_INTEGRACAO_API, R.NOME_RECURSO, R.STORED_PROCEDURE\n"
        "  FROM ORVEX_MAT.INTEGRACAO_RECURSO R, ORVEX_MAT.INTEGRACAO_API A\n"
        " WHERE R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API\n"
        "   AND NVL(A.ID_INTEGRACAO_API_PRINCIPAL, A.ID_INTEGRACAO_API) =\n"
        "       (SELECT MIN(P.NICEPLANET_ID_API) FROM ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO P)\n"
        "   AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)";
    QBuscaRecurso = std::make_unique<db::Query>();
    QBuscaRecurso->SetDatabaseName(FDataBase->DatabaseName());
    QBuscaRecurso->SQL().SetText(SQLBuscaRecurso);
}

tNicePlanetAPI::~tNicePlanetAPI() {
    QBuscaRecurso.reset();
    TDMTervaliaAPI* dm = DMTervaliaAPI;
    DMTervaliaAPI = nullptr;
    delete dm;
}

void tNicePlanetAPI::CarregaAPI(double idApi) {
    db::Query q;
    q.SetDatabaseName(FDataBase->DatabaseName());
    if (idApi == 0) {
        q.SQL().SetText(
            "SELECT URL, USUARIO, SENHA, DOMINIO FROM ORVEX_MAT.INTEGRACAO_API WHERE NOME = 'SMGEO'");
    } else {
        q.SQL().SetText(
            "SELECT URL, USUARIO, SENHA, DOMINIO FROM ORVEX_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID");
        q.ParamByName("ID").SetAsFloat(idApi);
    }
    q.Open();
    if (q.IsEmpty()) return;
    FHost = q.FieldByName("URL").AsString();
    FUsuario = q.FieldByName("USUARIO").AsString();
    FSenha = q.FieldByName("SENHA").AsString();
    FDominio = q.FieldByName("DOMINIO").AsString();
}

bool tNicePlanetAPI::BuscaRecurso(const std::string& nomeRecurso) {
    QBuscaRecurso->Close();
    QBuscaRecurso->ParamByName("NOME_RECURSO").SetAsString(nomeRecurso);
    QBuscaRecurso->Open();
    if (!QBuscaRecurso->IsEmpty()) {
        const double idRecurso = QBuscaRecurso->FieldByName("ID_INTEGRACAO_RECURSO").AsFloat();
        const std::string caminho = QBuscaRecurso->FieldByName("STORED_PROCEDURE").AsString();
        CarregaAPI(QBuscaRecurso->FieldByName("ID_INTEGRACAO_API").AsFloat());
        FServicoIdRecurso = idRecurso;
        FServicoHost = FHost + caminho;
        return true;
    }
    db::Query api;
    api.SetDatabaseName(FDataBase->DatabaseName());
    api.SQL().SetText("SELECT 1 FROM ORVEX_MAT.INTEGRACAO_API WHERE UPPER(NOME) = 'SMGEO'");
    api.Open();
    if (!api.IsEmpty())
        throw core::Exception("Recurso " + nomeRecurso + " não parametrizado na TervaliaAPI! Por farvor verifique");
    return false;
}

namespace {

// One exchange on a new client under the time-out; a failure (transport or HTTP status)
// leaves the composed {"status":"error","message":...} answer.
bool Troca(int tempoLimite, const std::string& token, std::string& resposta,
           const std::function<net::HttpResponse(net::HttpClient&)>& envia) {
    net::HttpClient http;
    http.SetTimeout(tempoLimite);
    if (!token.empty()) http.SetHeader("X-Token", token);
    auto falha = [&](const std::string& mensagem) {
        net::Json o = net::Json::object();
        o["status"] = "error";
        o["message"] = mensagem;
        resposta = net::JsonToString(o);
        return false;
    };
    try {
        const net::HttpResponse r = envia(http);
        if (r.Ok()) {
            resposta = r.Body;
            return true;
        }
        net::Json corpo;
        std::string mensagem = "HTTP/1.1 " + std::to_string(r.StatusCode) + " " + r.StatusText;
        if (net::TryParseJson(r.Body, corpo) && corpo.is_object() && corpo.contains("message") &&
            corpo["message"].is_string())
            mensagem += " - " + corpo["message"].get<std::string>();
        return falha(mensagem);
    } catch (const std::exception& e) {
        return falha(e.what());
    }
}

const char* Verbo(tMetodo metodo) {
    static const char* const kVerbos[] = {"POST", "GET", "PUT"};
    return kVerbos[static_cast<int>(metodo)];
}

std::string TipoMime(const std::string& arquivo) {
    const std::string ext = core::text::LowerCase(std::filesystem::path(arquivo).extension().string());
    static const std::map<std::string, std::string> tipos = {
        {".pdf", "application/pdf"}, {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"}, {".png", "image/png"},
        {".xml", "application/xml"}, {".txt", "text/plain"},  {".zip", "application/zip"}};
    auto it = tipos.find(ext);
    return it == tipos.end() ? "application/octet-stream" : it->second;
}

}  // namespace

bool tNicePlanetAPI::EnviaRequisicao(const std::string& url, const std::string& json, std::string& resposta,
                                     tMetodo metodo, const std::string& token) {
    return Troca(FTempoLimite, token, resposta, [&](net::HttpClient& http) {
        http.SetHeader("Content-Type", "application/json");
        return http.Request(Verbo(metodo), url, metodo == tMetodo::GET ? std::string() : json, "application/json");
    });
}

bool tNicePlanetAPI::EnviaRequisicaoArquivo(const std::string& url, const std::string& json,
                                            std::string& resposta, tMetodo /*metodo*/, const std::string& token) {
    if (json.empty()) throw core::Exception("JSON de Envio está vazio.");
    const net::Json campos = Objeto(json);
    std::vector<net::MultipartPart> partes;
    for (auto it = campos.begin(); it != campos.end(); ++it) {
        if (core::text::UpperCase(it.key()) != "FILE") {
            partes.push_back({it.key(), net::JsonMemberText(campos, it.key()), "", "", ""});
            continue;
        }
        const std::string caminho = net::JsonMemberText(campos, it.key());
        std::error_code erro;
        // a file that cannot be attached is left out; the service answers for the rest
        if (!std::filesystem::is_regular_file(caminho, erro)) continue;
        partes.push_back({"file", "", std::filesystem::path(caminho).filename().string(), caminho, TipoMime(caminho)});
    }
    return Troca(FTempoLimite, token, resposta,
                 [&](net::HttpClient& http) { return http.PostMultipart(url, partes); });
}

void tNicePlanetAPI::GravaLogIntegracao(const std::string& chave, const std::string& identificador,
                                        const TResultado& resultado, double idRecurso) {
    db::Query& q = DMTervaliaAPI->Q_InsereLog;
    q.ParamByName("p_id_integracao_recurso").SetAsFloat(idRecurso);
    q.ParamByName("p_identificador").SetAsString(identificador);
    q.ParamByName("p_chave").SetAsString(chave);
    q.ParamByName("p_situacao").SetAsString(resultado.situacaoIntegracao);
    q.ParamByName("p_jsonenvio").SetAsString(Mascara(resultado.jsonEnvio, tokenAtual_));
    q.ParamByName("p_jsonretorno").SetAsString(Mascara(resultado.jsonRetorno, tokenAtual_));
    q.ParamByName("p_mensagemretorno").SetAsString(Mascara(resultado.mensagemRetorno, tokenAtual_));
    q.ParamByName("p_resolve_pendencia").SetAsInteger(0);
    q.ParamByName("p_id_tervaliaapi_contingencia").SetAsInteger(0);
    q.ExecSQL();
}

TAutenticacao tNicePlanetAPI::autenticacao(const std::string& chave, const std::string& prefixo) {
    TAutenticacao aut;
    try {
        if (!BuscaRecurso("autenticacao"))
            throw FalhaTroca("API SMGEO não parametrizada na TervaliaAPI! Por favor verifique");
        net::Json corpo = net::Json::object();
        corpo["email"] = FUsuario;
        corpo["senha"] = FSenha;
        corpo["dominio"] = FDominio;
        aut.jsonEnviado = net::JsonToString(corpo);
        std::string resposta;
        EnviaRequisicao(FServicoHost, aut.jsonEnviado, resposta, tMetodo::POST, "");
        aut.jsonRetorno = resposta;
        const net::Json o = Objeto(resposta);
        aut.token = Texto(o, "X-Token");
        TResultado log;
        log.jsonEnvio = aut.jsonEnviado;
        log.jsonRetorno = aut.jsonRetorno;
        if (!aut.token.empty()) {
            tokenAtual_ = aut.token;
            aut.status = "Autenticado";
            log.situacaoIntegracao = "Executada";
        } else {
            aut.smessage = TextoTolerante(o, "message");
            log.situacaoIntegracao = "Falha na Execução";
            log.mensagemRetorno = aut.smessage;
        }
        log.chave = prefixo + " " + chave;
        GravaLogIntegracao(log.chave, prefixo + " - " + chave, log, FServicoIdRecurso);
    } catch (const std::exception& e) {
        throw FalhaTroca("Autenticação SMGEO - " + std::string(e.what()));
    }
    return aut;
}

TPropriedade tNicePlanetAPI::listarPropriedadeOffline(const std::string& id_ordem_compra_gado,
                                                       const std::string& id_propriedade_rural) {
    TPropriedade p;
    db::Query q;
    q.SetDatabaseName(FDataBase->DatabaseName());
    q.SQL().SetText(
        "SELECT ID_INTEGRACAO, ID_INTEGRACAO_VINCULO FROM (\n"
        "  SELECT 1 ORDEM, PR.CODIGO_FAZENDA_INTEGRACAO ID_INTEGRACAO, PR.ID_INTEGRACAO_VINCULO\n"
        "    FROM ORVEX_PEC.PROPRIEDADE_RURAL PR\n"
        "   WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL AND PR.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL\n"
        "  UNION ALL\n"
        "  SELECT 2, PR.CODIGO_FAZENDA_INTEGRACAO, PR.ID_INTEGRACAO_VINCULO\n"
        "    FROM ORVEX_PEC.PROPRIEDADE_RURAL PR, ORVEX_PEC.ORDEM_COMPRA_GADO OC\n"
        "   WHERE PR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL AND OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO\n"
        "     AND PR.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL)\n"
        " ORDER BY ORDEM");
    q.ParamByName("ID_PROPRIEDADE_RURAL").SetAsFloat(core::text::StrToFloat(id_propriedade_rural));
    q.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(core::text::StrToFloat(id_ordem_compra_gado));
    q.Open();
    if (q.IsEmpty()) {
        p.status = "Propriedade Rural não encontrado para este domínio!";
    } else {
        p.idPropriedade = q.FieldByName("ID_INTEGRACAO").AsString();
        p.idVinculo = q.FieldByName("ID_INTEGRACAO_VINCULO").AsString();
    }
    p.pecuarista = listarPecuaristaOffline(id_ordem_compra_gado, id_propriedade_rural);
    return p;
}

TPecuarista tNicePlanetAPI::listarPecuaristaOffline(const std::string& id_ordem_compra_gado,
                                                     const std::string& id_propriedade_rural) {
    TPecuarista pec;
    db::Query q;
    q.SetDatabaseName(FDataBase->DatabaseName());
    q.SQL().SetText(
        "SELECT ID_INTEGRACAO FROM (\n"
        "  SELECT 1 ORDEM, P.ID_INTEGRACAO\n"
        "    FROM ORVEX_PEC.PECUARISTA P, ORVEX_PEC.PROPRIEDADE_RURAL PR\n"
        "   WHERE P.ID_ENTIDADE = PR.ID_ENTIDADE AND PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL\n"
        "     AND P.ID_INTEGRACAO IS NOT NULL\n"
        "  UNION ALL\n"
        "  SELECT 2, P.ID_INTEGRACAO\n"
        "    FROM ORVEX_PEC.PECUARISTA P, ORVEX_PEC.ORDEM_COMPRA_GADO OC\n"
        "   WHERE P.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO AND OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO\n"
        "     AND P.ID_INTEGRACAO IS NOT NULL)\n"
        " ORDER BY ORDEM");
    q.ParamByName("ID_PROPRIEDADE_RURAL").SetAsFloat(core::text::StrToFloat(id_propriedade_rural));
    q.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(core::text::StrToFloat(id_ordem_compra_gado));
    q.Open();
    if (q.IsEmpty())
        pec.status = "Pecuarista não encontrado para este domínio!";
    else
        pec.idPecuarista = q.FieldByName("ID_INTEGRACAO").AsString();
    return pec;
}

TMonitoramento tNicePlanetAPI::obterMonitoramento(const std::string& car, const std::string& unidade_origem,
                                                  const std::string& id_ordem_compra_gado,
                                                  const std::string& idSolicitacao, bool exibirMensagem,
                                                  const std::string& prioridade, const std::string& observacao,
                                                  const std::string& id_propriedade_rural) {
    TMonitoramento m;
    TResultado log;
    const bool nova = idSolicitacao.empty();
    const std::string identificador = "Ordem Compra Gado - " + id_ordem_compra_gado;
    auto recurso = [this](const char* nome) {
        if (!BuscaRecurso(nome)) throw FalhaTroca("API SMGEO não parametrizada na TervaliaAPI! Por favor verifique");
    };
    // A failed exchange answers with the composed error object: its message is the failure.
    auto troca = [&](const std::string& url, const std::string& corpo, tMetodo metodo, const std::string& token) {
        std::string resposta;
        const bool ok = EnviaRequisicao(url, corpo, resposta, metodo, token);
        log.jsonRetorno = resposta;
        if (!ok) throw FalhaTroca(net::JsonMemberText(net::ParseJson(resposta), "message"));
        return resposta;
    };
    try {
        if (car.empty()) throw core::Exception("Monitoramento Propriedade Rural - CAR não Informado");
        const TAutenticacao aut = autenticacao(id_ordem_compra_gado, "OC");
        if (aut.token.empty()) {
            log.jsonEnvio = aut.jsonEnviado;
            log.jsonRetorno = aut.jsonRetorno;
            throw FalhaTroca(aut.smessage);
        }
        if (nova) {
            const TPropriedade p = listarPropriedadeOffline(id_ordem_compra_gado, id_propriedade_rural);
            if (p.idPropriedade.empty()) throw core::Exception(p.status);
            if (p.pecuarista.idPecuarista.empty())
                throw core::Exception("Vínculo não localizado para a propriedade CAR " + car);
            recurso("solicitacao");
            net::Json corpo = net::Json::object();
            corpo["pecuarista"] = p.pecuarista.idPecuarista;
            corpo["propriedade"] = p.idPropriedade;
            corpo["unidade_origem"] = unidade_origem;
            corpo["prioridade"] = prioridade;
            corpo["observacoes"] = observacao;
            log.jsonEnvio = net::JsonToString(corpo);
            const net::Json o = Objeto(troca(FServicoHost, log.jsonEnvio, tMetodo::POST, aut.token));
            if (Logico(o, "error")) {
                m.smessage = Texto(o, "message");
                throw core::Exception(m.smessage);
            }
            m.status_solicitacao = Texto(o, "status_solicitacao");
            m.idSolicitacao = Inteiro(Numero(o, "insert_id"));
            m.data_solicitacao = DataServico(Texto(o, "data_solicitacao"));
            m.data_conclusao = DataServico(Texto(o, "data_conclusao"));
            m.status_servico = Texto(o, "status");
        } else {
            log.jsonEnvio = "idSolicitacao: " + idSolicitacao;
            recurso("solicitacao_consulta");
            const net::Json lista =
                Lista(troca(FServicoHost + "/" + idSolicitacao, "", tMetodo::GET, aut.token));
            if (lista.empty()) throw core::Exception("Solicitação " + idSolicitacao + " não localizada!");
            const net::Json& s = lista[0];
            m.status_servico = Texto(s, "status");
            m.status_solicitacao = Texto(s, "status_solicitacao");
            m.parecer = TextoTolerante(s, "parecer");
            m.data_conclusao = DataServico(Texto(s, "data_conclusao"));
            m.idSolicitacao = idSolicitacao;
            if (FServicoIdRecurso != 0) {
                TResultado consulta{false, log.jsonEnvio, log.jsonRetorno, kSucesso, "Executada", log.jsonEnvio, ""};
                GravaLogIntegracao(log.jsonEnvio, identificador, consulta, FServicoIdRecurso);
            }
            recurso("monitoramento");
            const net::Json monitoramentos =
                Lista(troca(FServicoHost + "/" + idSolicitacao, "", tMetodo::GET, aut.token));
            if (monitoramentos.empty()) {
                m.status_monitoramento = "0";
                if (m.status_solicitacao == "3" && !m.parecer.empty()) throw core::Exception(m.parecer);
                throw core::Exception("Monitoramento não localizado!");
            }
            const net::Json& a = monitoramentos[0];
            m.status_monitoramento = TextoTolerante(a, "situacao");
            m.monitoramento = TextoTolerante(a, "id");
            m.bioma = TextoTolerante(a, "biomas");
            m.latitude = TextoTolerante(a, "latitude");
            m.longitude = TextoTolerante(a, "longitude");
            m.coordenadas_alteradas = TextoTolerante(a, "coordenadas_alteradas");
            m.tipo_monitoramento = TextoTolerante(a, "tipo_monitoramento");
            m.data_monitoramento = DataServico(TextoTolerante(a, "data_monitoramento"));
            m.analista = TextoTolerante(a, "analista");
            m.anotacoes = TextoTolerante(a, "anotacoes");
            m.status = TextoTolerante(a, "status");
            m.latitudeDecimal = TextoTolerante(a, "latitudeDecimal");
            m.longitudeDecimal = TextoTolerante(a, "longitudeDecimal");
            m.id_smba = TextoTolerante(a, "id_smba");
            m.nao_teve_comercializacao = TextoTolerante(a, "nao_teve_comercializacao");
            m.data_cadastro_partida = DataServico(TextoTolerante(a, "data_cadastro_partida"));
            m.user_alteracao_partida = TextoTolerante(a, "user_alteracao_partida");
            m.blockChainHash = TextoTolerante(a, "blockChainHash");
            m.analise_cartografica_complemento = TextoTolerante(a, "analise_cartografica_complemento");
            m.analise_cartografica_parecer = TextoTolerante(a, "analise_cartografica_parecer");
            m.pdf = core::text::StringReplaceAll(TextoTolerante(a, "PDF"), "\\", "");
            m.parecer = TextoTolerante(a, "parecer");
            m.status_monitoramento_descricao = DescricaoMonitoramento(m.status_monitoramento);
        }
        if (m.status_solicitacao.empty()) m.status_solicitacao = "0";
        m.status_solicitacao_descricao = DescricaoSolicitacao(m.status_solicitacao);
        log.mensagemRetorno = kSucesso;
        log.situacaoIntegracao = "Executada";
        if (exibirMensagem) ui::MessageDlg(kSucesso, ui::MsgDlgType::mtInformation, ui::mbOK);
    } catch (const std::exception& e) {
        const std::string mensagem = e.what();
        if (dynamic_cast<const FalhaTroca*>(&e) || nova) m.idSolicitacao.clear();
        if (nova) m.status_solicitacao = "3";
        m.status_solicitacao_descricao = DescricaoSolicitacao(m.status_solicitacao);
        m.status_servico = mensagem;
        m.status_monitoramento = "0";
        m.status_monitoramento_descricao = DescricaoMonitoramento(m.status_monitoramento);
        m.smessage = mensagem;
        log.situacaoIntegracao = "Falha";
        log.mensagemRetorno = mensagem;
        if (log.jsonRetorno.empty()) log.jsonRetorno = JsonErro(mensagem);
        if (exibirMensagem) ui::MessageDlg(mensagem, ui::MsgDlgType::mtWarning, ui::mbOK);
    }
    if (FServicoIdRecurso != 0) {
        log.chave = m.idSolicitacao.empty() ? "OC " + id_ordem_compra_gado : "idSolicitacao: " + m.idSolicitacao;
        GravaLogIntegracao(log.chave, identificador, log, FServicoIdRecurso);
    }
    return m;
}

// How each registration goes: resource, prefix of its login and log key, transport, verb,
// how the answer is read, and the label of its log rows.
struct tNicePlanetAPI::OperacaoCadastro {
    const char* recurso;
    const char* prefixo;
    bool multipart;
    tMetodo metodo;
    char regra;       // 'A' list under "dados", 'B' cut answer, 'C' file, 'D' update
    bool corta;       // the answer is cut after its last "}" first
    const char* rotulo;
};

namespace {

using Op = tNicePlanetAPI::OperacaoCadastro;
const Op kPecuaristaNovo{"pecuarista_novo", "PEC", false, tMetodo::POST, 'A', false, "Pecuarista - "};
const Op kPropriedadeNova{"propriedade_nova", "PRO", false, tMetodo::POST, 'A', false, "Propriedade - "};
const Op kVinculoNovo{"vinculo_novo", "VCL", false, tMetodo::POST, 'A', false, "Vinculo - "};
const Op kGtaNova{"gta_nova", "GTA", false, tMetodo::POST, 'B', true, "GTA - "};
const Op kNfeNova{"nfe_nova", "NFe", false, tMetodo::POST, 'B', true, "NFe - "};
const Op kArquivoPecuaristaNovo{"pecuarista_files_novo", "APC", true, tMetodo::POST, 'C', false,
                                "Arquivo Pecuarista - "};
const Op kArquivoPropriedadeNovo{"propriedade_files_novo", "APR", true, tMetodo::POST, 'C', false,
                                 "Arquivo Propriedade - "};
const Op kPecuaristaEditar{"pecuarista_editar", "PEC", false, tMetodo::PUT, 'D', false, "Pecuarista - "};
const Op kPropriedadeEditar{"propriedade_editar", "PRO", false, tMetodo::PUT, 'D', false, "Propriedade - "};
const Op kVinculoEditar{"vinculo_editar", "VCL", false, tMetodo::PUT, 'D', false, "Vinculo - "};
const Op kNfeEditar{"nfe_editar", "NFe", false, tMetodo::PUT, 'D', true, "NFe - "};
const Op kArquivoPecuaristaEditar{"pecuarista_files_editar", "APC", false, tMetodo::PUT, 'D', false,
                                  "Arquivo Pecuarista - "};
const Op kArquivoPropriedadeEditar{"propriedade_files_editar", "APR", false, tMetodo::PUT, 'D', false,
                                   "Arquivo Proprietario - "};

std::string CortaAposUltimaChave(const std::string& texto) {
    const auto p = texto.rfind('}');
    return p == std::string::npos ? texto : texto.substr(0, p + 1);
}

}  // namespace

tNicePlanetAPI::TCadastro tNicePlanetAPI::Cadastra(const OperacaoCadastro& op, const std::string& chave,
                                                   const std::string& jsonEnvio, std::string& jsonRetorno) {
    TCadastro c;
    TResultado log;
    log.jsonEnvio = jsonEnvio;
    jsonRetorno.clear();
    try {
        if (jsonEnvio.empty()) throw core::Exception("JSON de Envio está vazio.");
        const TAutenticacao aut = autenticacao(chave, op.prefixo);
        if (aut.token.empty()) {
            log.jsonEnvio = aut.jsonEnviado;
            jsonRetorno = aut.jsonRetorno;
            throw core::Exception(aut.smessage);
        }
        if (!chave.empty()) {
            if (!BuscaRecurso(op.recurso))
                throw core::Exception("API SMGEO não parametrizada na TervaliaAPI! Por favor verifique");
            const bool ok = op.multipart
                                ? EnviaRequisicaoArquivo(FServicoHost, jsonEnvio, jsonRetorno, op.metodo, aut.token)
                                : EnviaRequisicao(FServicoHost, jsonEnvio, jsonRetorno, op.metodo, aut.token);
            if (!ok) throw core::Exception(net::JsonMemberText(net::ParseJson(jsonRetorno), "message"));
            const net::Json o = Objeto(op.corta ? CortaAposUltimaChave(jsonRetorno) : jsonRetorno);
            const bool erro = Logico(o, "error");
            const bool temDados = o.contains("dados");
            if (erro && !(op.regra == 'A' && temDados)) throw core::Exception(Texto(o, "message"));
            if (op.regra == 'D') {
                c.id = chave;
            } else if (op.regra == 'A' && temDados) {
                const net::Json& dados = o["dados"];
                if (!dados.is_array() || dados.empty())
                    throw core::Exception("Resposta do SMGEO fora do padrão: \"dados\" não é uma lista");
                c.id = Texto(dados[0], "id");
                c.status = Texto(dados[0], "status");
            } else {
                const net::Json& fonte = op.regra == 'C' && temDados ? o["dados"] : o;
                c.id = Inteiro(Numero(fonte, "insert_id"));
                if (op.regra == 'C') c.url = core::text::StringReplaceAll(Texto(fonte, "url"), "\\", "");
            }
        }
        log.mensagemRetorno = kSucesso;
        log.situacaoIntegracao = "Executada";
    } catch (const std::exception& e) {
        c = TCadastro{};
        c.status = e.what();
        log.mensagemRetorno = c.status;
        log.situacaoIntegracao = "Falha";
        if (jsonRetorno.empty()) jsonRetorno = JsonErro(c.status);
    }
    log.jsonRetorno = jsonRetorno;
    if (FServicoIdRecurso != 0) {
        log.chave = std::string(op.prefixo) + " " + chave;
        GravaLogIntegracao(log.chave, op.rotulo + chave, log, FServicoIdRecurso);
    }
    return c;
}

namespace {

// The registration's outcome in the record of each kind.
template <class T>
T Par(const tNicePlanetAPI::TCadastro& c) {
    return T{c.id, c.status};
}
TArquivo ComoArquivo(const tNicePlanetAPI::TCadastro& c) { return {c.id, c.url, c.status}; }
TPropriedade ComoPropriedade(const tNicePlanetAPI::TCadastro& c) {
    TPropriedade p;
    p.idPropriedade = c.id;
    p.status = c.status;
    return p;
}

}  // namespace

using S = std::string;
TPecuarista tNicePlanetAPI::inserirPecuarista(const S& id, const S& json, S& ret) {
    return Par<TPecuarista>(Cadastra(kPecuaristaNovo, id, json, ret));
}
TPropriedade tNicePlanetAPI::inserirPropriedade(const S& id, const S& json, S& ret) {
    return ComoPropriedade(Cadastra(kPropriedadeNova, id, json, ret));
}
TVinculo tNicePlanetAPI::inserirVinculo(const S& id, const S& json, S& ret) {
    return Par<TVinculo>(Cadastra(kVinculoNovo, id, json, ret));
}
TGTA tNicePlanetAPI::inserirGTA(const S& id, const S& json, S& ret) {
    return Par<TGTA>(Cadastra(kGtaNova, id, json, ret));
}
TNFe tNicePlanetAPI::inserirNFe(const S& id, const S& json, S& ret) {
    return Par<TNFe>(Cadastra(kNfeNova, id, json, ret));
}
TArquivo tNicePlanetAPI::inserirArquivoPecuarista(const S& id, const S& json, S& ret) {
    return ComoArquivo(Cadastra(kArquivoPecuaristaNovo, id, json, ret));
}
TArquivo tNicePlanetAPI::inserirArquivoPropriedade(const S& id, const S& json, S& ret) {
    return ComoArquivo(Cadastra(kArquivoPropriedadeNovo, id, json, ret));
}
TPecuarista tNicePlanetAPI::alterarPecuarista(const S& id, const S& json, S& ret) {
    return Par<TPecuarista>(Cadastra(kPecuaristaEditar, id, json, ret));
}
TPropriedade tNicePlanetAPI::alterarPropriedade(const S& id, const S& json, S& ret) {
    return ComoPropriedade(Cadastra(kPropriedadeEditar, id, json, ret));
}
TVinculo tNicePlanetAPI::alterarVinculo(const S& id, const S& json, S& ret) {
    return Par<TVinculo>(Cadastra(kVinculoEditar, id, json, ret));
}
TNFe tNicePlanetAPI::alterarNFe(const S& id, const S& json, S& ret) {
    return Par<TNFe>(Cadastra(kNfeEditar, id, json, ret));
}
TArquivo tNicePlanetAPI::alterarArquivoPecuarista(const S& id, const S& json, S& ret) {
    return ComoArquivo(Cadastra(kArquivoPecuaristaEditar, id, json, ret));
}
TArquivo tNicePlanetAPI::alterarArquivoPropriedade(const S& id, const S& json, S& ret) {
    return ComoArquivo(Cadastra(kArquivoPropriedadeEditar, id, json, ret));
}

namespace {

// The document as the service keeps it: a CNPJ when it has more than 11 digits, else a CPF.
std::string FormataDocumento(const std::string& documento) {
    std::string d;
    for (char ch : documento)
        if (ch >= '0' && ch <= '9') d += ch;
    if (d.size() > 11) {
        d = std::string(d.size() < 14 ? 14 - d.size() : 0, '0') + d;
        return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) + "-" + d.substr(12);
    }
    if (d.empty()) return documento;
    d = std::string(11 - d.size(), '0') + d;
    return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9);
}

bool RespostaFalsa(const std::string& resposta) { return core::text::UpperCase(core::text::Trim(resposta)) == "FALSE"; }

}  // namespace

TPecuarista tNicePlanetAPI::listarPecuarista(const std::string& cpf, const std::string& id_ordem_compra_gado) {
    TPecuarista pec;
    if (cpf.empty()) {
        pec.status = "CPF não Informado";
        return pec;
    }
    const TAutenticacao aut = autenticacao(id_ordem_compra_gado, "OC");
    if (aut.token.empty()) {
        pec.status = aut.smessage;
        return pec;
    }
    TResultado log;
    if (!BuscaRecurso("pecuarista"))
        throw core::Exception("API SMGEO não parametrizada na TervaliaAPI! Por favor verifique");
    net::Json corpo = net::Json::object();
    corpo["cpf"] = cpf;
    log.jsonEnvio = net::JsonToString(corpo);
    EnviaRequisicao(FServicoHost, log.jsonEnvio, log.jsonRetorno, tMetodo::POST, aut.token);
    log.situacaoIntegracao = "Executada";
    try {
        if (RespostaFalsa(log.jsonRetorno)) {
            log.situacaoIntegracao = "Falha na Execução";
            log.mensagemRetorno = "Pecuarista não localizado!";
        } else {
            net::Json resposta = net::ParseJson(log.jsonRetorno);
            if (resposta.is_array() && !resposta.empty()) {
                pec.idPecuarista = Texto(resposta[0], "id");
                pec.status = Texto(resposta[0], "status");
                log.mensagemRetorno = kSucesso;
            } else {
                pec.status = "Listar Pecuarista - " + TextoTolerante(resposta, "message") + " - CPF: " + cpf;
                log.situacaoIntegracao = "Falha na Execução";
                log.mensagemRetorno = pec.status;
            }
        }
    } catch (const std::exception& e) {
        pec = TPecuarista{};
        pec.status = "Listar Pecuarista - " + std::string(e.what()) + " - CPF: " + cpf;
        log.situacaoIntegracao = "Falha na Execução";
        log.mensagemRetorno = pec.status;
    }
    GravaLogIntegracao("OC " + id_ordem_compra_gado, "Ordem Compra Gado - " + id_ordem_compra_gado, log,
                       FServicoIdRecurso);
    return pec;
}

TPropriedade tNicePlanetAPI::listarPropriedade(const std::string& car, const std::string& id_ordem_compra_gado,
                                               const std::string& tokenMonitoramento) {
    TPropriedade p;
    std::string token = tokenMonitoramento;
    if (token.empty()) {
        const TAutenticacao aut = autenticacao(id_ordem_compra_gado, "OC");
        if (aut.token.empty()) {
            p.status = aut.smessage;
            return p;
        }
        token = aut.token;
    }
    if (!BuscaRecurso("propriedade"))
        throw core::Exception("API SMGEO não parametrizada na TervaliaAPI! Por favor verifique");
    const std::string chave = "OC " + id_ordem_compra_gado;
    const std::string identificador = "Ordem Compra Gado - " + id_ordem_compra_gado;
    net::Json corpo = net::Json::object();
    corpo["car"] = car;
    p.jsonEnvio = net::JsonToString(corpo);
    EnviaRequisicao(FServicoHost, p.jsonEnvio, p.jsonRetorno, tMetodo::POST, token);
    if (RespostaFalsa(p.jsonRetorno))
        throw core::Exception("Propriedade não encontrada para o car " + car + "! Por forvor verifique");
    const net::Json lista = Lista(p.jsonRetorno);
    if (lista.empty()) throw core::Exception("Propriedade não encontrada para o car " + car + "! Por forvor verifique");
    p.idPropriedade = Texto(lista[0], "id");
    p.status = Texto(lista[0], "status");
    GravaLogIntegracao(chave, identificador, TResultado{false, p.jsonEnvio, p.jsonRetorno, kSucesso, "Executada", chave, ""},
                       FServicoIdRecurso);

    db::Query q;
    q.SetDatabaseName(FDataBase->DatabaseName());
    q.SQL().SetText(
        "SELECT NVL(P.CPF_CNPJ, E.CPF_CNPJ) CPF_CNPJ\n"
        "  FROM ORVEX_PEC.ORDEM_COMPRA_GADO OC, ORVEX_VEN.ENTIDADE E, ORVEX_PEC.PECUARISTA P,\n"
        "       ORVEX_PEC.PROPRIEDADE_RURAL PR\n"
        " WHERE OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND E.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO\n"
        "   AND P.ID_ENTIDADE (+) = E.ID_ENTIDADE AND PR.ID_ENTIDADE = E.ID_ENTIDADE AND PR.NUMERO_CAR = :CAR");
    double ordem = 0;
    core::text::TryStrToFloat(id_ordem_compra_gado, ordem);
    q.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(ordem);
    q.ParamByName("CAR").SetAsString(car);
    q.Open();
    const std::string documento = q.IsEmpty() ? std::string() : FormataDocumento(q.Fields(0).AsString());
    p.pecuarista = listarPecuarista(documento, id_ordem_compra_gado);
    if (!p.pecuarista.idPecuarista.empty()) return p;

    if (!BuscaRecurso("vinculos"))
        throw core::Exception("API SMGEO não parametrizada na TervaliaAPI! Por favor verifique");
    TResultado log;
    log.jsonEnvio = "/" + p.idPropriedade;
    const bool respondeu = EnviaRequisicao(FServicoHost + log.jsonEnvio, "", log.jsonRetorno, tMetodo::GET, token);
    log.situacaoIntegracao = respondeu ? "Executada" : "Falha na Execução";
    if (respondeu) {
        for (const auto& vinculo : Lista(log.jsonRetorno))
            if (TextoTolerante(vinculo, "propriedade") == p.idPropriedade) {
                p.pecuarista.idPecuarista = TextoTolerante(vinculo, "pecuarista");
                break;
            }
    }
    GravaLogIntegracao(chave, identificador, log, FServicoIdRecurso);
    return p;
}
