#include "fakes/RastreamentoFake.h"

namespace fakes {

namespace {

const char* const kNamespace = "http://fleet-tracking.example/SiviraFullWebService";

ScriptedReply Envelope(int status, const std::string& corpo) {
    ScriptedReply r;
    r.status = status;
    r.contentType = "text/xml; charset=utf-8";
    r.body = R"(<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/" )"
             R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema"><soap:Body>)" +
             corpo + "</soap:Body></soap:Envelope>";
    return r;
}

ScriptedReply Fault(const std::string& texto) {
    return Envelope(500, "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" + EscapaXml(texto) +
                             "</faultstring></soap:Fault>");
}

// Where the text of the first element `nome` (any prefix) starts and ends; npos when absent.
std::pair<size_t, size_t> Texto(const std::string& b, const std::string& nome) {
    for (size_t p = b.find('<'); p != std::string::npos; p = b.find('<', p + 1)) {
        size_t fim = p + 1;
        while (fim < b.size() && b[fim] != '>' && b[fim] != ' ' && b[fim] != '/') ++fim;
        std::string tag = b.substr(p + 1, fim - p - 1);
        if (auto c = tag.find(':'); c != std::string::npos) tag = tag.substr(c + 1);
        if (tag != nome) continue;
        const size_t abre = b.find('>', p);
        if (abre == std::string::npos || b[abre - 1] == '/') return {abre, abre};
        const size_t fecha = b.find("</", abre);
        return {abre + 1, fecha == std::string::npos ? abre + 1 : fecha};
    }
    return {std::string::npos, std::string::npos};
}

}  // namespace

RastreamentoFake::RastreamentoFake(std::string usuario, std::string senha)
    : usuario_(std::move(usuario)), senha_(std::move(senha)) {}

void RastreamentoFake::Responde(const std::string& operacao, int id, std::string mensagem) {
    std::lock_guard lock(mutex_);
    (operacao == "CancelarViagem" ? cancelar_ : importar_) = Resposta{false, id, std::move(mensagem)};
    if (operacao != "CancelarViagem") numera_ = false;
}

void RastreamentoFake::Falha(const std::string& operacao, std::string texto) {
    std::lock_guard lock(mutex_);
    (operacao == "CancelarViagem" ? cancelar_ : importar_) = Resposta{true, 0, std::move(texto)};
    if (operacao != "CancelarViagem") numera_ = false;
}

std::string RastreamentoFake::Elemento(const RecordedRequest& request, const std::string& nome) {
    auto [ini, fim] = Texto(request.body, nome);
    return ini == std::string::npos ? "" : request.body.substr(ini, fim - ini);
}

std::string RastreamentoFake::Operacao(const RecordedRequest& request) {
    for (const char* op : {"ImportarViagem", "CancelarViagem"})
        if (Texto(request.body, op).first != std::string::npos) return op;
    return "";
}

RecordedRequest RastreamentoFake::Recorded(const RecordedRequest& request) const {
    RecordedRequest r = request;
    auto [ini, fim] = Texto(r.body, "Senha");
    if (ini != std::string::npos && fim > ini) r.body.erase(ini, fim - ini);
    return r;
}

ScriptedReply RastreamentoFake::Answer(const RecordedRequest& request) {
    if (request.method != "POST" || request.path != kCaminho) return Envelope(404, "");
    const std::string operacao = Operacao(request);
    if (operacao.empty()) return Fault("Operação desconhecida");
    if (Elemento(request, "Login") != usuario_ || Elemento(request, "Senha") != senha_)
        return Fault("Usuário ou senha inválidos");
    Resposta r;
    {
        std::lock_guard lock(mutex_);
        r = operacao == "CancelarViagem" ? cancelar_ : importar_;
        if (operacao != "CancelarViagem" && numera_) r.id = ++protocolo_;
    }
    if (r.falha) return Fault(r.texto);
    return Envelope(200, "<" + operacao + "Response xmlns=\"" + kNamespace + "\"><" + operacao + "Result><Id>" +
                             std::to_string(r.id) + "</Id><Mensagem>" + EscapaXml(r.texto) + "</Mensagem><Identificador>" +
                             EscapaXml(Elemento(request, "Identificador")) + "</Identificador></" + operacao + "Result></" +
                             operacao + "Response>");
}

}  // namespace fakes
