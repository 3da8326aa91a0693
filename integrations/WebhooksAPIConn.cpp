#include "integrations/WebhooksAPIConn.h"

#include <nlohmann/json.hpp>

#include "framework/ORVEX.h"
#include "integrations/LogIntegracao.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"

TConexao* Conexao = nullptr;

namespace webhooks_api_conn {

const char* const kAccept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
const char* const kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";

const char* const kForaDoPadrao =
    "Atenção Json fora do padrão esperado pelo Tervalia ERP! Campos esperados: status e message, por favor verifique!";

// A failure whose reply is kept for the log row, with the failure as the row's message.
struct FalhaComResposta : core::Exception {
    FalhaComResposta(const std::string& mensagem, std::string resposta)
        : core::Exception(mensagem), resposta(std::move(resposta)) {}
    std::string resposta;
};

std::unique_ptr<db::Query> ConsultaHost(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().Add(sql);
    return q;
}

struct DadosAPI {
    bool temUrl = false;
    std::string url, usuario, senha;
};

}  // namespace

TConexao::TConexao(ui::Component* owner) : ui::Component(owner) {
    SetName("Conexao");
    idHTTP.SetAccept(webhooks_api_conn::kAccept);
    idHTTP.SetUserAgent(webhooks_api_conn::kUserAgent);
    Conexao.SetName("Conexao");
    Conexao.SetDriverName("Ora");
    Conexao.AfterConnect = [this](db::Database& sender) { ConexaoAfterConnect(sender); };
}

TConexao::~TConexao() {
    Conexao.AfterConnect = nullptr;
    Conexao.Close();
}

void TConexao::AfterConstruction() { DataModuleCreate(this); }

void TConexao::DataModuleCreate(ui::Component* /*Sender*/) { integracao::AbreSessaoPropria(Conexao); }

void TConexao::ConexaoAfterConnect(db::Database& Sender) { integracao::HabilitaPapel(Sender.GetConnection(), false); }

bool TConexao::RecursoHabilitado(const std::string& ANomeApi, const std::string& ANomeRecurso) {
    return RecursoIntegracaoHabilitado(ANomeApi, ANomeRecurso);
}

std::string TConexao::RetornaNomeServico(const std::string& ANomeApi, const std::string& ANomeRecurso) {
    auto q = webhooks_api_conn::ConsultaHost(
        "select r.stored_procedure from orvex_mat.integracao_api a, orvex_mat.integracao_recurso r "
        " where r.id_integracao_api = a.id_integracao_api and instr(upper(a.nome), upper(:api)) > 0 "
        "   and a.url is not null and upper(r.nome_recurso) = upper(:recurso)");
    q->ParamByName("api").SetAsString(ANomeApi);
    q->ParamByName("recurso").SetAsString(ANomeRecurso);
    q->Open();
    return q->IsEmpty() ? ANomeRecurso : q->Fields(0).AsString();
}

std::string TConexao::RetornaNomeRecurso(const std::string& ANomeApi, const std::string& ANomeServico) {
    auto q = webhooks_api_conn::ConsultaHost(
        "select r.nome_recurso from orvex_mat.integracao_api a, orvex_mat.integracao_recurso r "
        " where r.id_integracao_api = a.id_integracao_api and instr(upper(a.nome), upper(:api)) > 0 "
        "   and a.url is not null and upper(r.stored_procedure) = upper(:servico)");
    q->ParamByName("api").SetAsString(ANomeApi);
    q->ParamByName("servico").SetAsString(ANomeServico);
    q->Open();
    return q->IsEmpty() ? ANomeServico : q->Fields(0).AsString();
}

std::string TConexao::RetornaOperacao(const std::string& AOperacao) { return integracao::PalavraOperacao(AOperacao); }

std::string TConexao::RetornaMetodo(const std::string& AOperacao) { return integracao::MetodoHttp(AOperacao); }

net::Json TConexao::RetornaHeadJson(const std::string& ADocumento, const std::string& AOperacao,
                                    const std::string& Aid_integracao) {
    return integracao::CabecalhoJson(ADocumento, AOperacao, Aid_integracao);
}

std::string TConexao::RetornaErroJson(const std::string& AMensagem) { return integracao::ErroJson(AMensagem); }

void TConexao::GravaLogIntegracao(const std::string& AServico, const std::string& AOperacao, int AStatusCode,
                                  const std::string& AChave, const std::string& AJsonEnvio,
                                  const std::string& AJsonRetorno, const std::string& APrefixo,
                                  const std::string& ANomeApi, const std::string* AMensagem) {
    if (AServico.empty()) return;  // a resource without a path has no row to log under
    const std::string recurso = RetornaNomeRecurso(ANomeApi, AServico);
    db::BindList binds{{"NOME", core::text::UpperCase(recurso)}, {"SP", core::text::UpperCase(AServico)}};
    auto rs = Conexao.GetConnection().Execute(
        "SELECT ID_INTEGRACAO_RECURSO FROM ORVEX_MAT.INTEGRACAO_RECURSO "
        " WHERE UPPER(NOME_RECURSO) = :NOME AND INSTR(UPPER(STORED_PROCEDURE), :SP) > 0 AND ROWNUM <= 1",
        binds);
    if (rs.rows.empty()) return;

    integracao::LinhaLog linha;
    linha.idRecurso = rs.rows[0][0].AsFloat();
    linha.idLog = ProximaSequencia("ORVEX_MAT.SQ_INTEGRACAO_LOG");
    linha.identificador = integracao::Identificador(AOperacao, APrefixo);
    linha.chave = AChave;
    linha.desfecho = integracao::DesfechoDoStatus(AStatusCode);
    linha.jsonEnvio = AJsonEnvio;
    linha.jsonRetorno = AJsonRetorno;
    linha.mensagemRetorno = AMensagem ? *AMensagem : AJsonRetorno;
    integracao::GravaLinhaLog(Conexao.GetConnection(), linha);
}

std::string TConexao::RequestJson(const std::string& ANomeApi, const std::string& AOperacao,
                                  const std::string& AServico, const std::string& Aid_integracao,
                                  const net::Json& AJson, int& AStatusCode, const std::string& AMetodoLog,
                                  const std::string& AJsonRetorno) {
    const std::string corpo = net::JsonToString(AJson);

    webhooks_api_conn::DadosAPI api;
    {
        db::BindList binds{{"NOME_API", core::text::UpperCase(ANomeApi)}};
        auto rs = Conexao.GetConnection().Execute(
            "SELECT URL, TRIM(USUARIO), TRIM(SENHA) FROM ORVEX_MAT.INTEGRACAO_API WHERE UPPER(NOME) = :NOME_API",
            binds);
        if (!rs.rows.empty() && !rs.rows[0][0].IsNull()) {
            api.temUrl = true;
            api.url = rs.rows[0][0].AsString();
            if (!api.url.empty() && api.url.back() == '/') api.url.pop_back();
            api.usuario = rs.rows[0][1].AsString();
            api.senha = rs.rows[0][2].AsString();
        }
    }
    if (!api.temUrl) return RetornaErroJson("URL API não informado.");

    std::string resposta;
    try {
        idHTTP.SetHeader("Content-Encoding", "UTF-8");
        idHTTP.SetBasicAuth(api.usuario, api.senha);
        const std::string url = api.url + "/" + AServico;
        const std::string metodo = RetornaMetodo(AOperacao);
        if (metodo != "POST" && metodo != "PUT" && metodo != "DELETE")
            throw webhooks_api_conn::FalhaComResposta(webhooks_api_conn::kForaDoPadrao, resposta);
        net::HttpResponse r = idHTTP.Request(metodo, url, corpo, "application/json");
        AStatusCode = r.StatusCode;
        if (!r.Ok()) {
            const std::string vazio;
            GravaLogIntegracao(AServico, AMetodoLog, AStatusCode, Aid_integracao, corpo, vazio, "", ANomeApi, &vazio);
            if (r.StatusCode == 403 && core::text::Trim(r.Body).empty()) return RetornaErroJson("403 : Permissão negada");
            return r.Body;
        }
        resposta = r.Body;
        if (auto p = resposta.find("\"mensagem\""); p != std::string::npos) resposta.replace(p, 10, "\"message\"");
        if (resposta.find("status") == std::string::npos || resposta.find("message") == std::string::npos)
            throw webhooks_api_conn::FalhaComResposta(webhooks_api_conn::kForaDoPadrao, resposta);

        GravaLogIntegracao(AServico, AMetodoLog, AStatusCode, Aid_integracao, corpo, resposta, "", ANomeApi, nullptr);
        if (AJsonRetorno != "N") return resposta;

        net::Json objeto;
        if (!net::TryParseJson(resposta, objeto) || !objeto.is_object() || !objeto.contains("status")) return resposta;
        if (objeto["status"].is_string() && objeto["status"].get<std::string>() == "OK") return "OK";
        const std::string mensagem =
            objeto.contains("message") ? net::JsonMemberText(objeto, "message") : resposta;
        throw core::Exception(mensagem);
    } catch (const webhooks_api_conn::FalhaComResposta& e) {
        const std::string mensagem = e.Message();
        GravaLogIntegracao(AServico, AMetodoLog, 404, Aid_integracao, corpo, e.resposta, "", ANomeApi, &mensagem);
        throw core::Exception(mensagem);
    } catch (const net::HttpError& e) {
        const std::string erro = RetornaErroJson(e.Message());
        GravaLogIntegracao(AServico, AMetodoLog, e.ConnectionRefused() ? 10061 : 404, Aid_integracao, corpo, erro, "",
                           ANomeApi, &erro);
        throw core::Exception(e.Message());
    } catch (const core::Exception& e) {
        const std::string erro = RetornaErroJson(e.Message());
        GravaLogIntegracao(AServico, AMetodoLog, 404, Aid_integracao, corpo, erro, "", ANomeApi, &erro);
        throw;
    }
}
