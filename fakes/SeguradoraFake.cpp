#include "fakes/SeguradoraFake.h"

#include "platform/core/Text.h"

namespace fakes {

namespace {

std::string Latin1ParaUtf8(const std::string& s) {
    std::string out;
    for (unsigned char c : s) core::text::AppendUtf8(out, c);
    return out;
}

std::string Utf8ParaLatin1(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const char32_t c = core::text::NextCodePoint(s, i);
        out += c <= 0xFF ? static_cast<char>(c) : '?';
    }
    return out;
}

std::string Desescapa(const std::string& s) {
    static const std::pair<const char*, char> kEntidades[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'}};
    std::string out;
    for (size_t i = 0; i < s.size();) {
        bool trocou = false;
        for (const auto& [ent, c] : kEntidades)
            if (s.compare(i, std::char_traits<char>::length(ent), ent) == 0) {
                out += c;
                i += std::char_traits<char>::length(ent);
                trocou = true;
                break;
            }
        if (!trocou) out += s[i++];
    }
    return out;
}

// The text of the first element of that name (prefix-free, as RPC writes the parameters).
std::string Argumento(const std::string& corpo, const std::string& nome) {
    size_t p = corpo.find("<" + nome);
    while (p != std::string::npos) {
        const char depois = corpo[p + 1 + nome.size()];
        if (depois == '>' || depois == ' ' || depois == '/') break;
        p = corpo.find("<" + nome, p + 1);
    }
    if (p == std::string::npos) return "";
    const size_t abre = corpo.find('>', p);
    if (abre == std::string::npos || corpo[abre - 1] == '/') return "";
    const size_t fecha = corpo.find("</" + nome, abre);
    return fecha == std::string::npos ? "" : Latin1ParaUtf8(Desescapa(corpo.substr(abre + 1, fecha - abre - 1)));
}

std::string Elemento(const std::string& xml, const std::string& nome) {
    const size_t a = xml.find("<" + nome + ">");
    if (a == std::string::npos) return "";
    const size_t inicio = a + nome.size() + 2;
    const size_t f = xml.find("</" + nome + ">", inicio);
    return f == std::string::npos ? "" : xml.substr(inicio, f - inicio);
}

ScriptedReply EnvelopeRpc(int status, const std::string& corpo) {
    ScriptedReply r;
    r.status = status;
    r.contentType = "text/xml; charset=ISO-8859-1";
    r.body = Utf8ParaLatin1(
        R"(<?xml version="1.0" encoding="ISO-8859-1"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" )"
        R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema" )"
        R"(xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/"><SOAP-ENV:Body>)" +
        corpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>");
    return r;
}

ScriptedReply Retorno(const std::string& xml) {
    return EnvelopeRpc(200, R"(<ns1:averbaCTe20Response xmlns:ns1="urn:ATMWebSvr"><return xsi:type="xsd:string">)" +
                             EscapaXml(xml) + "</return></ns1:averbaCTe20Response>");
}

}  // namespace

SeguradoraFake::SeguradoraFake(std::string usuario, std::string senha, std::string codAtm)
    : usuario_(std::move(usuario)), senha_(std::move(senha)), codAtm_(std::move(codAtm)) {}

void SeguradoraFake::SetResposta(const std::string& fragmento, std::string xml) {
    std::lock_guard lock(mutex_);
    for (auto& [f, r] : respostas_)
        if (f == fragmento) {
            r = std::move(xml);
            return;
        }
    respostas_.emplace_back(fragmento, std::move(xml));
}

std::vector<SeguradoraFake::Chamada> SeguradoraFake::Chamadas() const {
    std::lock_guard lock(mutex_);
    return chamadas_;
}

std::string SeguradoraFake::Averbado(const std::string& numero, const std::string& protocolo, const std::string& data,
                                     const std::string& hora) {
    return "<Response><AVERBADO><NUMDOC>" + numero + "</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>1</FILIALDOC>"
           "<PROTOCOLO><DATA>" + data + "</DATA><HORA>" + hora + "</HORA><PROTOCOLONUMERO>" + protocolo +
           "</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></Response>";
}

std::string SeguradoraFake::Erro(const std::string& numero, const std::string& codigo, const std::string& descricao) {
    return "<Response><ERRO><NUMDOC>" + numero + "</NUMDOC><ERRODETALHE><CODIGO>" + codigo + "</CODIGO><DESCCOMPLETA>" +
           descricao + "</DESCCOMPLETA></ERRODETALHE></ERRO></Response>";
}

RecordedRequest SeguradoraFake::Recorded(const RecordedRequest& request) const {
    RecordedRequest r = request;
    const std::string senha = Utf8ParaLatin1(senha_);
    if (!senha.empty())
        for (size_t p = r.body.find(senha); p != std::string::npos; p = r.body.find(senha, p + 4))
            r.body.replace(p, senha.size(), "****");
    return r;
}

ScriptedReply SeguradoraFake::Answer(const RecordedRequest& request) {
    if (request.method != "POST" || request.path != "/ATMWebSvr") return EnvelopeRpc(404, "");
    const std::string& b = request.body;
    const std::string operacao = b.find("averbaCTe20") != std::string::npos ? "averbaCTe20" : "";
    if (operacao.empty())
        return EnvelopeRpc(500, "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Client</faultcode><faultstring>Operação não"
                             " atendida</faultstring></SOAP-ENV:Fault>");
    Chamada c{operacao, Argumento(b, "usuario"), Argumento(b, "senha"), Argumento(b, "codatm"), Argumento(b, "xmlCTe")};
    const bool conta = c.usuario == usuario_ && c.senha == senha_ && c.codatm == codAtm_;
    c.senha = "****";
    std::lock_guard lock(mutex_);
    chamadas_.push_back(c);
    const std::string numero = Elemento(c.xml, "nCT");
    if (!conta) return Retorno(Erro(numero, "900", "Usuário, senha ou código inválido"));
    for (const auto& [fragmento, xml] : respostas_)
        if (c.xml.find(fragmento) != std::string::npos) return Retorno(xml);
    return Retorno(Averbado(numero, "ATM" + std::to_string(++protocolo_), "29/12/2026", "10:00:00"));
}

}  // namespace fakes
