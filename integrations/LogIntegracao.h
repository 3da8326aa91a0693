#pragma once
// What the webhook and checkout connections share: their own database session, the error
// object, and the call-log rows of ORVEX_MAT.INTEGRACAO_LOG.
#include <string>

#include "platform/net/Json.h"

namespace db {
class Connection;
class Database;
}  // namespace db

namespace integracao {

// {"errorCode":"404","status":"Erro","message":texto} as text.
std::string ErroJson(const std::string& texto);

// Opens the database with the host session's server, user and password, and enables the
// role. A failure's message never carries a password.
void AbreSessaoPropria(db::Database& conexao);
void HabilitaPapel(db::Connection& conexao, bool parametrosNls);

// The first three keys of a webhook envelope: documento, operacao, id_integracao (a number
// written from the key text).
net::Json CabecalhoJson(const std::string& documento, const std::string& operacao, const std::string& chave);
// "D" delete, "I" insert, anything else update.
std::string PalavraOperacao(const std::string& letra);
// I POST, U PUT, G GET, D DELETE, anything else PATCH.
std::string MetodoHttp(const std::string& letra);

// I "INCLUSÃO", U "ALTERAÇÃO", G "CONSULTA", D "EXCLUSÃO", else "PATCH"; after the prefix.
std::string Identificador(const std::string& letra, const std::string& prefixo);

struct Desfecho {
    std::string situacao;       // INTEGRACAO_LOG.SITUACAO
    std::string ultimaMensagem;  // INTEGRACAO_RECURSO.ULTIMA_MENSAGEM
    int pendente = 1;
};
Desfecho DesfechoDoStatus(int status);

struct LinhaLog {
    double idRecurso = 0;
    double idLog = 0;  // taken by the caller from ORVEX_MAT.SQ_INTEGRACAO_LOG
    std::string identificador, chave, jsonEnvio, jsonRetorno, mensagemRetorno;
    Desfecho desfecho;
    bool jsonEmSeparado = false;  // the checkout writes the texts by a second statement
};
// Resolves the pending rows of the same resource, identifier and key by the new row,
// inserts it, and, when none was pending, stamps the resource with the time and outcome.
void GravaLinhaLog(db::Connection& conexao, const LinhaLog& linha);

// The text of the current local time as the log rows keep it.
std::string AgoraTexto();

}  // namespace integracao
