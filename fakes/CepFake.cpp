#include "fakes/CepFake.h"

#include <openssl/evp.h>

#include <cctype>
#include <cstdio>

namespace fakes {

namespace {

std::string Md5Maiusculo(const std::string& texto) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(texto.data(), texto.size(), digest, &n, EVP_md5(), nullptr);
    std::string out;
    char hex[3];
    for (unsigned int i = 0; i < n; ++i) {
        std::snprintf(hex, sizeof hex, "%02X", digest[i]);
        out += hex;
    }
    return out;
}

std::string Maiusculo(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

ScriptedReply Xml(int status, const std::string& corpo) {
    ScriptedReply r;
    r.status = status;
    r.contentType = "text/xml; charset=utf-8";
    r.body = R"(<?xml version="1.0" encoding="utf-8"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" )"
             R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/" )"
             R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:n2="urn:ActionWebService"><SOAP-ENV:Body>)" +
             corpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
    return r;
}

ScriptedReply Lista(const std::string& operacao, const std::vector<EnderecoCep>& itens) {
    std::string corpo = "<n1:" + operacao + R"(Response xmlns:n1="urn:U_QRL-IQRLCep">)" +
                        R"(<return xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="n2:CepStruct[)" +
                        std::to_string(itens.size()) + "]\">";
    for (const auto& e : itens) {
        corpo += R"(<item xsi:type="n2:CepStruct">)";
        const std::pair<const char*, const std::string*> campos[] = {{"cod_munic", &e.cod_munic}, {"cep", &e.cep},
                                                                     {"endereco", &e.endereco},   {"uf", &e.uf},
                                                                     {"nome_munic", &e.nome_munic}, {"bairro", &e.bairro}};
        for (const auto& [nome, valor] : campos)
            corpo += std::string("<") + nome + " xsi:type=\"xsd:string\">" + EscapaXml(*valor) + "</" + nome + ">";
        corpo += "</item>";
    }
    corpo += "</return></n1:" + operacao + "Response>";
    return Xml(200, corpo);
}

}  // namespace

CepFake::CepFake(std::string chave, std::string marcador, std::string prefixo, std::string sufixo)
    : hashEsperado_(Md5Maiusculo(prefixo + chave + marcador + sufixo)) {}

void CepFake::SetEnderecos(const std::string& cep, std::vector<EnderecoCep> enderecos) {
    std::lock_guard lock(mutex_);
    porCep_[cep] = std::move(enderecos);
}

std::string CepFake::Argumento(const RecordedRequest& request, const std::string& nome) {
    const std::string& b = request.body;
    size_t p = b.find("<" + nome);
    while (p != std::string::npos) {
        const char depois = b[p + 1 + nome.size()];
        if (depois == '>' || depois == ' ' || depois == '/') break;
        p = b.find("<" + nome, p + 1);
    }
    if (p == std::string::npos) return "";
    const size_t abre = b.find('>', p);
    if (abre == std::string::npos || b[abre - 1] == '/') return "";
    const size_t fecha = b.find("</" + nome, abre);
    return fecha == std::string::npos ? "" : b.substr(abre + 1, fecha - abre - 1);
}

ScriptedReply CepFake::Answer(const RecordedRequest& request) {
    if (request.method != "POST" || request.path != "/WS/ConsultaCepWS.dll/soap/IQRLCep") return Xml(404, "");
    if (Argumento(request, "pHashAut") != hashEsperado_)
        return Xml(500,
                   "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>Acesso não autorizado"
                   "</faultstring></SOAP-ENV:Fault>");
    std::lock_guard lock(mutex_);
    if (request.body.find("ConsultaEndereco") != std::string::npos) {
        const std::string rua = Maiusculo(Argumento(request, "endereco")), bairro = Maiusculo(Argumento(request, "bairro")),
                          cidade = Maiusculo(Argumento(request, "nome_munic")), uf = Maiusculo(Argumento(request, "uf"));
        const int limite = std::atoi(Argumento(request, "limit").c_str());
        std::vector<EnderecoCep> achados;
        for (const auto& [cep, lista] : porCep_)
            for (const auto& e : lista)
                if (Maiusculo(e.endereco).find(rua) != std::string::npos &&
                    Maiusculo(e.bairro).find(bairro) != std::string::npos &&
                    Maiusculo(e.nome_munic).find(cidade) != std::string::npos &&
                    Maiusculo(e.uf).find(uf) != std::string::npos && static_cast<int>(achados.size()) < limite)
                    achados.push_back(e);
        return Lista("ConsultaEndereco", achados);
    }
    auto it = porCep_.find(Argumento(request, "cep"));
    return Lista("ConsultaCep", it == porCep_.end() ? std::vector<EnderecoCep>{} : it->second);
}

}  // namespace fakes
