#include "integrations/LogIntegracao.h"

#include <nlohmann/json.hpp>

#include "framework/DataModuleLibrary.h"
#include "framework/Instalacao.h"
#include "framework/Modulo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/net/Json.h"

namespace integracao {

namespace {

std::string Oculta(std::string texto, const std::vector<std::string>& segredos) {
    for (const auto& s : segredos)
        if (!s.empty()) texto = core::text::StringReplaceAll(texto, s, "********");
    return texto;
}

// Reraises the current failure with every secret masked.
[[noreturn]] void RelancaSemSegredos(const std::vector<std::string>& segredos) {
    try {
        throw;
    } catch (const core::DatabaseError& e) {
        throw core::DatabaseError(e.Code(), Oculta(e.ServerMessage(), segredos));
    } catch (const core::Exception& e) {
        throw core::Exception(Oculta(e.Message(), segredos));
    } catch (const std::exception& e) {
        throw core::Exception(Oculta(e.what(), segredos));
    }
}

}  // namespace

std::string ErroJson(const std::string& texto) {
    net::Json erro = net::Json::object();
    erro["errorCode"] = "404";
    erro["status"] = "Erro";
    erro["message"] = texto;
    return net::JsonToString(erro);
}

void HabilitaPapel(db::Connection& conexao, bool parametrosNls) {
    const std::string senha = Instalacao().senhaPapel;
    try {
        conexao.Execute("SET ROLE ORVEX_USER IDENTIFIED BY " + senha);
    } catch (...) {
        RelancaSemSegredos({senha});
    }
    if (parametrosNls) conexao.Execute("BEGIN ORVEX.SET_NLS_PARAMETERS; END;");
}

void AbreSessaoPropria(db::Database& conexao) {
    if (!DataModule_Library) throw core::Exception("Não foi possível conectar ao banco de dados.");
    const core::StringList& origem = DataModule_Library->Database1.Params();
    const std::string senha = origem.Values("PASSWORD");
    conexao.SetLoginPrompt(false);
    conexao.Params().Clear();
    for (const char* nome : {"SERVER NAME", "USER NAME", "PASSWORD"})
        conexao.Params().Add(std::string(nome) + "=" + origem.Values(nome));
    try {
        conexao.Open();
    } catch (...) {
        RelancaSemSegredos({senha, Instalacao().senhaPapel});
    }
}

net::Json CabecalhoJson(const std::string& documento, const std::string& operacao, const std::string& chave) {
    net::Json head = net::Json::object();
    head["documento"] = documento;
    head["operacao"] = operacao;
    head["id_integracao"] = net::ParseJson(core::text::Trim(chave));
    return head;
}

std::string PalavraOperacao(const std::string& letra) {
    const char c = letra.empty() ? '\0' : letra[0];
    return c == 'D' ? "delete" : c == 'I' ? "insert" : "update";
}

std::string MetodoHttp(const std::string& letra) {
    const char c = letra.empty() ? '\0' : letra[0];
    return c == 'I' ? "POST" : c == 'U' ? "PUT" : c == 'G' ? "GET" : c == 'D' ? "DELETE" : "PATCH";
}

std::string Identificador(const std::string& letra, const std::string& prefixo) {
    const char c = letra.empty() ? '\0' : letra[0];
    const char* palavra = c == 'I' ? "INCLUSÃO" : c == 'U' ? "ALTERAÇÃO" : c == 'G' ? "CONSULTA" : c == 'D' ? "EXCLUSÃO" : "PATCH";
    return prefixo.empty() ? palavra : prefixo + " " + palavra;
}

Desfecho DesfechoDoStatus(int status) {
    if (status >= 200 && status <= 299) return {"Integração Concluida", "Integração OK", 0};
    if (status >= 300 && status <= 414) return {"Integração Pendente (Cliente)", "Integração com pendências", 1};
    if (status >= 500 && status <= 511) return {"Integração Pendente (Servidor)", "Integração com pendências", 1};
    if (status == 10061) return {"Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1};
    return {"ERRO DESCONHECIDO", "Integração com pendências", 1};
}

std::string AgoraTexto() { return core::text::FormatDateTime("dd/mm/yyyy hh:nn:ss", core::Clock::Now()); }

void GravaLinhaLog(db::Connection& conexao, const LinhaLog& linha) {
    db::BindList resolve{{"NOVO", linha.idLog},
                         {"RECURSO", linha.idRecurso},
                         {"IDENT", linha.identificador},
                         {"CHAVE", linha.chave}};
    auto pendentes = conexao.Execute(
        "UPDATE ORVEX_MAT.INTEGRACAO_LOG SET ID_RESOLVE_INTEGRACAO = :NOVO, RESOLVE_INTEGRACAO = 0 "
        " WHERE ID_INTEGRACAO_RECURSO = :RECURSO AND ID_INTEGRACAO_LOG < :NOVO AND IDENTIFICADOR = :IDENT "
        "   AND RESOLVE_INTEGRACAO = 1 AND CHAVE = :CHAVE",
        resolve);

    const std::string agora = AgoraTexto();
    db::BindList nova{{"ID", linha.idLog},
                      {"RECURSO", linha.idRecurso},
                      {"QUANDO", agora},
                      {"IDENT", linha.identificador},
                      {"CHAVE", linha.chave},
                      {"SITUACAO", linha.desfecho.situacao},
                      {"PENDENTE", static_cast<int64_t>(linha.desfecho.pendente)}};
    if (linha.jsonEmSeparado) {
        conexao.Execute(
            "INSERT INTO ORVEX_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, "
            "IDENTIFICADOR, CHAVE, SITUACAO, RESOLVE_INTEGRACAO) "
            "VALUES (:ID, :RECURSO, :QUANDO, :IDENT, :CHAVE, :SITUACAO, :PENDENTE)",
            nova);
        db::BindList textos{{"ENVIO", linha.jsonEnvio},
                            {"RETORNO", linha.jsonRetorno},
                            {"MENSAGEM", linha.mensagemRetorno},
                            {"ID", linha.idLog}};
        conexao.Execute(
            "UPDATE ORVEX_MAT.INTEGRACAO_LOG SET JSON_ENVIO = :ENVIO, JSON_RETORNO = :RETORNO, "
            "MENSAGEM_RETORNO = :MENSAGEM WHERE ID_INTEGRACAO_LOG = :ID",
            textos);
    } else {
        nova.push_back({"ENVIO", linha.jsonEnvio});
        nova.push_back({"RETORNO", linha.jsonRetorno});
        nova.push_back({"MENSAGEM", linha.mensagemRetorno});
        conexao.Execute(
            "INSERT INTO ORVEX_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, "
            "IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO) "
            "VALUES (:ID, :RECURSO, :QUANDO, :IDENT, :CHAVE, :SITUACAO, :ENVIO, :RETORNO, :MENSAGEM, :PENDENTE)",
            nova);
    }

    if (pendentes.rowsAffected > 0) return;
    db::BindList recurso{{"QUANDO", agora}, {"CURTA", linha.desfecho.ultimaMensagem}, {"RECURSO", linha.idRecurso}};
    conexao.Execute(
        "UPDATE ORVEX_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :QUANDO, ULTIMA_MENSAGEM = :CURTA "
        " WHERE ID_INTEGRACAO_RECURSO = :RECURSO",
        recurso);
}

}  // namespace integracao
