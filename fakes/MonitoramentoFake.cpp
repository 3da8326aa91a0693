#include "fakes/MonitoramentoFake.h"

#include <nlohmann/json.hpp>

namespace fakes {

namespace {

using nlohmann::json;

ScriptedReply Json(int status, const json& corpo) {
    ScriptedReply r;
    r.status = status;
    r.body = corpo.dump();
    return r;
}

ScriptedReply Erro(int status, const std::string& mensagem) {
    return Json(status, json{{"error", true}, {"message", mensagem}});
}

// The resource part of a path: from the last of the known resource names on.
std::string SemPrefixo(const std::string& caminho) {
    for (const char* nome : {"/autenticacao", "/solicitacao_consulta", "/solicitacao", "/monitoramento", "/vinculos",
                             "/pecuarista", "/propriedade"}) {
        const auto p = caminho.rfind(nome);
        if (p != std::string::npos) return caminho.substr(p);
    }
    const auto ultima = caminho.rfind('/');
    return ultima == std::string::npos ? caminho : caminho.substr(ultima);
}

}  // namespace

MonitoramentoFake::MonitoramentoFake(std::string email, std::string senha, std::string dominio, std::string token)
    : email_(std::move(email)), senha_(std::move(senha)), dominio_(std::move(dominio)), token_(std::move(token)) {}

void MonitoramentoFake::QueueReply(const std::string& path, ScriptedReply reply) {
    std::lock_guard lock(mutex_);
    filas_[path].push_back(std::move(reply));
}

void MonitoramentoFake::DefineSolicitacao(const std::string& id, const std::string& estadoJson) {
    std::lock_guard lock(mutex_);
    solicitacoes_[id] = estadoJson;
}

void MonitoramentoFake::DefineMonitoramentos(const std::string& id, const std::string& listaJson) {
    std::lock_guard lock(mutex_);
    monitoramentos_[id] = listaJson;
}

void MonitoramentoFake::ProximaSolicitacao(long id) {
    std::lock_guard lock(mutex_);
    proxima_ = id;
}

std::vector<RecordedRequest> MonitoramentoFake::Aceitos() const {
    std::lock_guard lock(mutex_);
    return aceitos_;
}

ScriptedReply MonitoramentoFake::Answer(const RecordedRequest& request) {
    const std::string caminho = SemPrefixo(request.path);
    const bool login = caminho == "/autenticacao";
    if (!login && request.Header("X-Token") != token_) return Erro(401, "Token inválido ou expirado");
    std::lock_guard lock(mutex_);
    aceitos_.push_back(request);
    const std::string recurso = caminho.substr(0, caminho.find('/', 1));
    if (auto fila = filas_.find(recurso); fila != filas_.end() && !fila->second.empty()) {
        ScriptedReply r = fila->second.front();
        fila->second.erase(fila->second.begin());
        return r;
    }
    return Servico(request.method, caminho, request.body);
}

ScriptedReply MonitoramentoFake::Servico(const std::string& metodo, const std::string& caminho,
                                         const std::string& corpo) {
    const json pedido = json::parse(corpo.empty() ? "null" : corpo, nullptr, false);
    auto texto = [&](const char* nome) {
        return pedido.is_object() && pedido.contains(nome) && pedido[nome].is_string();
    };
    if (metodo == "POST" && caminho == "/autenticacao") {
        if (!texto("email") || !texto("senha") || !texto("dominio") || pedido["email"] != email_ ||
            pedido["senha"] != senha_ || pedido["dominio"] != dominio_)
            return Json(200, json{{"error", true}, {"message", "Usuário, senha ou domínio inválidos"}});
        return Json(200, json{{"X-Token", token_}, {"expira_em", 3600}});
    }
    if (metodo == "POST" && caminho == "/solicitacao") {
        for (const char* nome : {"pecuarista", "propriedade", "unidade_origem", "prioridade", "observacoes"})
            if (!texto(nome)) return Json(200, json{{"error", true}, {"message", std::string("Campo inválido: ") + nome}});
        const std::string id = std::to_string(proxima_++);
        solicitacoes_[id] = json{{"status", "Solicitação em fila"}, {"status_solicitacao", "0"}}.dump();
        return Json(200, json{{"error", false},
                              {"insert_id", std::stol(id)},
                              {"status", "Solicitação registrada"},
                              {"status_solicitacao", "0"},
                              {"data_solicitacao", "2026-12-17 09:30:00"}});
    }
    if (metodo == "GET" && caminho.rfind("/solicitacao_consulta/", 0) == 0) {
        const std::string id = caminho.substr(std::string("/solicitacao_consulta/").size());
        auto it = solicitacoes_.find(id);
        if (it == solicitacoes_.end()) return Erro(404, "Solicitação " + id + " não encontrada");
        return Json(200, json::array({json::parse(it->second)}));
    }
    if (metodo == "GET" && caminho.rfind("/monitoramento/", 0) == 0) {
        auto it = monitoramentos_.find(caminho.substr(std::string("/monitoramento/").size()));
        return Json(200, it == monitoramentos_.end() ? json::array() : json::parse(it->second));
    }
    // searches the service cannot answer
    if (metodo == "POST" && (caminho == "/pecuarista" || caminho == "/propriedade")) {
        ScriptedReply r;
        r.body = "FALSE";
        return r;
    }
    if (metodo == "GET" && caminho.rfind("/vinculos/", 0) == 0) return Json(200, json::array());
    // registrations: new ones get an id (files also a URL, escaped as the service writes it)
    const bool novo = caminho.size() > 5 && (caminho.ends_with("_novo") || caminho.ends_with("_nova"));
    if (metodo == "POST" && novo) {
        const long id = proxima_++;
        json r{{"error", false}, {"insert_id", id}};
        if (caminho.find("_files_") != std::string::npos) r["url"] = "https://arquivos.demo/" + std::to_string(id) + ".pdf";
        return Json(200, r);
    }
    if (metodo == "PUT" && caminho.ends_with("_editar")) return Json(200, json{{"error", false}, {"message", "Alterado"}});
    return Erro(404, "Recurso não encontrado");
}

}  // namespace fakes
