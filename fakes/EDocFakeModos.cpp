// The e-document server's mode and status paths of NFC-e and MDF-e, and the certificate
// expiry of the kinds beside NF-e.
#include <algorithm>
#include <cctype>

#include "fakes/EDocFake.h"
#include "fakes/EDocFakeTextos.h"

namespace fakes {

namespace edoc_fake_modos {

using edoc_textos::Maiusculas;
using edoc_textos::Texto;

}  // namespace edoc_fake_modos

void EDocFake::SetModoNFCe(std::string modo) {
    std::lock_guard lock(dados_);
    modoNFCe_ = std::move(modo);
}

void EDocFake::SetModoMDFe(std::string modo) {
    std::lock_guard lock(dados_);
    modoMDFe_ = std::move(modo);
}

std::string EDocFake::ModoNFCe() const {
    std::lock_guard lock(dados_);
    return modoNFCe_;
}

std::string EDocFake::ModoMDFe() const {
    std::lock_guard lock(dados_);
    return modoMDFe_;
}

bool EDocFake::LoginValido(const RecordedRequest& request) const {
    const std::string cookie = request.Header("Cookie");
    const auto inicio = cookie.find("ManagerAPIWeb=");
    if (inicio == std::string::npos) return false;
    const std::string valor = cookie.substr(inicio + 14, cookie.find(';', inicio) - inicio - 14);
    auto login = FormFields(valor);
    return login["cnpj"] == cnpj_ && login["grupo"] == grupo_ && login["usuario"] == usuario_ && login["senha"] == senha_;
}

bool EDocFake::AnswerModos(const RecordedRequest& request, ScriptedReply& reply) {
    using edoc_fake_modos::Texto;
    static const std::string raiz = "/ManagerAPIWeb/";
    if (request.path.rfind(raiz, 0) != 0 || request.method != "GET") return false;
    const std::string resto = request.path.substr(raiz.size());
    const auto barra = resto.find('/');
    if (barra == std::string::npos) return false;
    const std::string tipo = resto.substr(0, barra), acao = resto.substr(barra + 1);
    const bool nfce = tipo == "nfce", mdfe = tipo == "mdfe";
    if (!(nfce || mdfe || tipo == "cte" || tipo == "nfse") || (acao != "modo" && acao != "status")) return false;
    if (!LoginValido(request)) {
        reply = Texto(Erro("EspdManNFeException", "Acesso negado: empresa, grupo, usuário ou senha inválidos"));
        return true;
    }
    auto p = FormFields(request.query);
    std::lock_guard lock(dados_);
    if (acao == "modo" && p.count("GETVENCIMENTOCERTIFICADO")) {
        reply = Texto(validadeCertificado_);
        return true;
    }
    if (!nfce && !mdfe) return false;
    std::string& modo = nfce ? modoNFCe_ : modoMDFe_;
    if (acao == "status") {
        reply = Texto("[Status]\r\nAMBIENTE=Homologação" + d_ + "\r\nMODOATUAL=" + modo + d_ +
                           "\r\nSCAN=107 - Serviço SVC em Operação" + d_ + "\r\nNORMAL=107 - Serviço em Operação" + d_ +
                           "\r\n[Estatística]\r\n");
    } else if (p.count("GetConfig")) {
        reply = Texto("Modo=" + modo + "\r\n");
    } else if (nfce && p.count("modo")) {
        const std::string pedido = p["modo"];
        if (pedido != "1" && pedido != "FSDA" && pedido != "10") {
            reply = Texto(Erro("EspdManNFeException", "Modo inválido: " + pedido));
        } else {
            modo = pedido;
            reply = Texto("OK" + d_ + "Modo de emissão alterado para " + modo);
        }
    } else if (mdfe && p.count("Modo")) {
        const std::string pedido = edoc_fake_modos::Maiusculas(p["Modo"]);
        if (pedido != "NORMAL" && pedido != "CONTINGENCIA") {
            reply = Texto(Erro("EspdManNFeException", "Modo inválido: " + p["Modo"]));
        } else {
            modo = pedido == "NORMAL" ? "Normal" : "Contingencia";
            reply = Texto("OK" + d_ + "Modo de emissão alterado para " + modo);
        }
    } else {
        reply = Texto("OK" + d_ + modo);
    }
    return true;
}

}  // namespace fakes
