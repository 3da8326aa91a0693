#include "fakes/PlugBoletoFake.h"

#include <nlohmann/json.hpp>

namespace fakes {

namespace {

ScriptedReply Resposta(int status, std::string body, std::string tipo = "application/json") {
    ScriptedReply r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = std::move(tipo);
    return r;
}

std::vector<std::string> Separa(const std::string& lista) {
    std::vector<std::string> r;
    size_t inicio = 0;
    while (inicio <= lista.size() && !lista.empty()) {
        const size_t fim = lista.find(',', inicio);
        r.push_back(lista.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
        if (fim == std::string::npos) break;
        inicio = fim + 1;
    }
    return r;
}

std::string ParametroConsulta(const std::string& query, const std::string& nome) {
    const std::string chave = nome + "=";
    size_t pos = query.find(chave);
    if (pos == std::string::npos) return "";
    size_t fim = query.find('&', pos);
    return query.substr(pos + chave.size(), fim == std::string::npos ? std::string::npos : fim - pos - chave.size());
}

std::string TextoId(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

}  // namespace

PlugBoletoFake::PlugBoletoFake(std::string cnpjSh, std::string token, std::string cnpjCedente)
    : cnpjSh_(std::move(cnpjSh)), token_(std::move(token)), cnpjCedente_(std::move(cnpjCedente)) {}

void PlugBoletoFake::SetInclusao(int resposta) {
    std::lock_guard lock(mutex_);
    inclusao_ = resposta;
}
void PlugBoletoFake::SetInclusao(const std::string& nossoNumero, int resposta) {
    std::lock_guard lock(mutex_);
    inclusaoPorNumero_[nossoNumero] = resposta;
}
void PlugBoletoFake::SetSituacao(const std::string& id, const std::string& situacao, const std::string& motivo) {
    std::lock_guard lock(mutex_);
    situacoes_[id] = {situacao, motivo};
}
void PlugBoletoFake::SetStatusImpressao(int status) {
    std::lock_guard lock(mutex_);
    statusImpressao_ = status;
}
std::map<std::string, std::string> PlugBoletoFake::Registrados() const {
    std::lock_guard lock(mutex_);
    return registrados_;
}
std::vector<std::vector<std::string>> PlugBoletoFake::Lotes() const {
    std::lock_guard lock(mutex_);
    return lotes_;
}

std::string PlugBoletoFake::Pdf(const std::vector<std::string>& ids) {
    std::string r = "%PDF-1.4\n% slips";
    for (const auto& id : ids) r += " " + id;
    return r + "\n%%EOF\n";
}

void PlugBoletoFake::SetAtraso(int ms) {
    std::lock_guard lock(mutex_);
    atraso_ = ms;
}

ScriptedReply PlugBoletoFake::Answer(const RecordedRequest& request) {
    std::lock_guard lock(mutex_);
    ScriptedReply r = Responde(request);
    r.delayMs = atraso_;
    return r;
}

ScriptedReply PlugBoletoFake::Responde(const RecordedRequest& request) {
    if (request.Header("cnpj-sh") != cnpjSh_ || request.Header("token-sh") != token_ ||
        request.Header("cnpj-cedente") != cnpjCedente_)
        return Resposta(401, R"({"_status":"erro","_mensagem":"Token inválido"})");
    const std::string boletos = "/api/v1/boletos", lote = "/api/v1/boletos/impressao/lote";
    if (request.method == "POST" && request.path == boletos + "/lote") return Inclui(request);
    if (request.method == "GET" && request.path == boletos) return Consulta(request);
    if (request.method == "POST" && request.path == lote) return Imprime(request);
    if (request.method == "GET" && request.path.rfind(lote + "/", 0) == 0) {
        const size_t protocolo = std::stoul(request.path.substr(lote.size() + 1));
        if (protocolo == 0 || protocolo > lotes_.size()) return Resposta(404, "");
        return Resposta(200, Pdf(lotes_[protocolo - 1]), "application/pdf");
    }
    return Resposta(404, "");
}

ScriptedReply PlugBoletoFake::Inclui(const RecordedRequest& request) {
    auto corpo = nlohmann::json::parse(request.body, nullptr, false);
    if (!corpo.is_array() || corpo.size() != 1) return Resposta(422, R"({"_status":"erro"})");
    const std::string nosso = corpo[0].value("TituloNossoNumero", "");
    auto por = inclusaoPorNumero_.find(nosso);
    const int modo = por == inclusaoPorNumero_.end() ? inclusao_ : por->second;
    if (modo == Falha)
        // the service escapes what is not ASCII
        return Resposta(200, R"({"_status":"erro","_dados":{"_sucesso":[],"_falha":[{"_erro":{"erros":)"
                             R"({"SacadoCPFCNPJ":"CPF/CNPJ do sacado inv\u00e1lido"}}}]}})");
    if (modo != Sucesso) return Resposta(modo, R"({"_status":"erro","_mensagem":"Requisição recusada"})");
    const std::string id = "Pb" + std::to_string(proximo_++) + "xK";
    registrados_[id] = corpo[0].dump();
    nlohmann::json sucesso = {{"idintegracao", id}, {"situacao", "SALVO"}, {"TituloNossoNumero", nosso}};
    return Resposta(200, nlohmann::json{{"_status", "sucesso"},
                                        {"_dados", {{"_sucesso", nlohmann::json::array({sucesso})},
                                                    {"_falha", nlohmann::json::array()}}}}
                             .dump());
}

ScriptedReply PlugBoletoFake::Consulta(const RecordedRequest& request) {
    std::string ids = ParametroConsulta(request.query, "IdIntegracao");
    if (ids.empty()) ids = ParametroConsulta(request.query, "idIntegracao");
    nlohmann::json dados = nlohmann::json::array();
    for (const auto& id : Separa(ids)) {
        if (!registrados_.count(id)) continue;
        auto s = situacoes_.find(id);
        dados.push_back({{"idintegracao", id},
                         {"situacao", s == situacoes_.end() ? "EMITIDO" : s->second.first},
                         {"motivo", s == situacoes_.end() ? "" : s->second.second}});
    }
    return Resposta(200, nlohmann::json{{"_status", "sucesso"}, {"_dados", dados}}.dump());
}

ScriptedReply PlugBoletoFake::Imprime(const RecordedRequest& request) {
    if (statusImpressao_ != 200) return Resposta(statusImpressao_, R"({"_status":"erro","_mensagem":"Lote recusado"})");
    auto corpo = nlohmann::json::parse(request.body, nullptr, false);
    if (!corpo.is_object() || !corpo.contains("Boletos") || !corpo["Boletos"].is_array())
        return Resposta(400, R"({"_status":"erro","_mensagem":"Boletos ausente"})");
    std::vector<std::string> ids;
    for (const auto& v : corpo["Boletos"]) {
        const std::string id = TextoId(v);
        auto s = situacoes_.find(id);
        if (s != situacoes_.end() && s->second.first == "FALHA")
            return Resposta(200, R"({"_status":"erro","_mensagem":"Boleto )" + id + R"( em situação FALHA"})");
        ids.push_back(id);
    }
    lotes_.push_back(ids);
    return Resposta(200, nlohmann::json{{"_status", "sucesso"},
                                        {"_dados", {{"situacao", "PROCESSANDO"}, {"protocolo", std::to_string(lotes_.size())}}}}
                             .dump());
}

}  // namespace fakes
