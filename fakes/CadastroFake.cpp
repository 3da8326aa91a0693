#include "fakes/CadastroFake.h"

namespace fakes {

namespace {

ScriptedReply Texto(int status, std::string corpo) {
    ScriptedReply r;
    r.status = status;
    r.body = std::move(corpo);
    r.contentType = "text/plain; charset=utf-8";
    return r;
}

}  // namespace

CadastroFake::CadastroFake(std::string user, std::string password, std::string cnpjEmpresa, std::string grupo)
    : user_(std::move(user)), password_(std::move(password)), cnpjEmpresa_(std::move(cnpjEmpresa)),
      grupo_(std::move(grupo)) {}

void CadastroFake::SetResposta(const std::string& cnpj, const std::string& uf, std::string xml) {
    std::lock_guard lock(mutex_);
    respostas_[{cnpj, uf}] = std::move(xml);
}

std::map<std::string, std::string> CadastroFake::Parametros(const RecordedRequest& request) {
    return FormFields(request.query);
}

ScriptedReply CadastroFake::Answer(const RecordedRequest& request) {
    if (request.method != "GET" || request.path != "/ManagerAPIWeb/nfe/conscad") return Texto(404, "");
    auto [user, password] = request.BasicAuth();
    if (user != user_ || password != password_) return Texto(401, "Unauthorized");
    if (request.Header("encode") != "true" || request.Header("cnpj") != cnpjEmpresa_ ||
        request.Header("grupo") != grupo_)
        return Texto(200, "EXCEPTION|EspdManNFeException: grupo ou empresa não autorizados;|");
    auto p = Parametros(request);
    if (p["grupo"] != grupo_ || p["cnpj"] != cnpjEmpresa_)
        return Texto(200, "EXCEPTION|EspdManNFeException: parâmetros da consulta inválidos;|");
    std::lock_guard lock(mutex_);
    auto it = respostas_.find({p["CNPJConsCad"], p["UF"]});
    if (it != respostas_.end()) return Texto(200, it->second);
    return Texto(200,
                 "<retConsCad><infCons><cStat>259</cStat><xMotivo>Rejeicao: CNPJ da consulta nao cadastrado como "
                 "contribuinte na UF</xMotivo><UF>" +
                     p["UF"] + "</UF></infCons></retConsCad>");
}

}  // namespace fakes
