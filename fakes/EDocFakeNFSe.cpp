// The NFS-e paths of the e-document server stand-in: batch, resolve, discard, consultations
// and e-mail, with the same cookie login as the NF-e paths.
#include <algorithm>
#include <cctype>
#include <sstream>

#include "fakes/EDocFake.h"
#include "fakes/EDocFakeTextos.h"

namespace fakes {

namespace edoc_fake_nfse {

using edoc_textos::Linhas;
using edoc_textos::Maiusculas;
using edoc_textos::Texto;

const std::string kRaiz = "/ManagerAPIWeb/nfse/";

// "a=1 and b=2" as its pairs, names upper-cased.
std::map<std::string, std::string> Filtro(const std::string& texto) {
    std::map<std::string, std::string> out;
    std::string resto = texto;
    while (!resto.empty()) {
        const size_t e = Maiusculas(resto).find(" AND ");
        const std::string parte = resto.substr(0, e);
        resto = e == std::string::npos ? std::string() : resto.substr(e + 5);
        const size_t eq = parte.find('=');
        if (eq != std::string::npos) out[Maiusculas(parte.substr(0, eq))] = parte.substr(eq + 1);
    }
    return out;
}

std::string Valor(const EDocFake::RpsNFSe& r, const std::string& campo) {
    const std::string c = Maiusculas(campo);
    if (c == "HANDLE") return r.handle;
    if (c == "NPROTOCOLO") return r.protocolo;
    if (c == "IDINTEGRACAO") return r.idIntegracao;
    if (c == "MOTIVO") return r.motivo;
    if (c == "SITUACAO") return r.situacao;
    if (c == "ENVEMAIL") return r.situacao == "AUTORIZADA" ? "1" : "0";
    if (c == "DTCANCELAMENTO") return r.dataCancelamento;
    if (c == "DTAUTORIZACAO") return r.dataAutorizacao;
    if (c == "NRPS") return r.numero;
    if (c == "SERIE") return r.serie;
    if (c == "NPROTCANC") return r.protocoloCancelamento;
    return "";
}

}  // namespace edoc_fake_nfse

void EDocFake::SetRespostaLoteNFSe(std::optional<std::string> corpo) {
    std::lock_guard lock(dados_);
    respostaLoteNFSe_ = std::move(corpo);
}

void EDocFake::SetDesfechoNFSe(const std::string& numero, std::string situacao, std::string motivo) {
    std::lock_guard lock(dados_);
    desfechosNFSe_[numero] = {std::move(situacao), std::move(motivo)};
}

void EDocFake::AdicionaRpsNFSe(RpsNFSe rps) {
    std::lock_guard lock(dados_);
    if (rps.handle.empty()) rps.handle = std::to_string(9000 + ++handles_);
    rps_.push_back(std::move(rps));
}

void EDocFake::SetFalhaEmailNFSe(std::string mensagem) {
    std::lock_guard lock(dados_);
    falhaEmailNFSe_ = std::move(mensagem);
}

std::vector<EDocFake::RpsNFSe> EDocFake::RpsNFSeRegistrados() const {
    std::lock_guard lock(dados_);
    return rps_;
}

std::vector<std::string> EDocFake::LotesNFSe() const {
    std::lock_guard lock(dados_);
    return lotesNFSe_;
}

ScriptedReply EDocFake::AnswerNFSe(const RecordedRequest& request) {
    const std::string acao = request.path.substr(edoc_fake_nfse::kRaiz.size());
    if (!Autenticado(request))
        return edoc_fake_nfse::Texto(Erro("EspdManNFSeException", "Acesso negado: empresa, grupo, usuário ou senha inválidos"));
    std::lock_guard lock(dados_);
    const bool post = request.method == "POST";
    if (acao == "envia" && post) return EnviaNFSe(request);
    if (acao == "consulta" && request.method == "GET") return ConsultaNFSe(request);
    if (acao == "modo" && request.method == "GET" && FormFields(request.query).count("GETVENCIMENTOCERTIFICADO"))
        return edoc_fake_nfse::Texto(validadeCertificado_);
    auto campos = FormFields(request.body);
    auto porHandle = [&](const std::string& handle) -> RpsNFSe* {
        for (auto& r : rps_)
            if (!r.descartado && r.handle == handle) return &r;
        return nullptr;
    };
    if (acao == "resolve" && post) {
        RpsNFSe* r = porHandle(campos["Handle"]);
        if (!r) return edoc_fake_nfse::Texto(Erro("EspdManNFSeHandleNotFoundException", "Handle " + campos["Handle"] + " não encontrado"));
        ResolveNFSe(*r);
        return edoc_fake_nfse::Texto("OK" + d_ + "RPS " + r->numero + " resolvido");
    }
    if (acao == "descarta" && post) {
        RpsNFSe* r = porHandle(campos["handle"]);
        if (!r) return edoc_fake_nfse::Texto(Erro("EspdManNFSeHandleNotFoundException", "Handle " + campos["handle"] + " não encontrado"));
        r->descartado = true;
        return edoc_fake_nfse::Texto("OK" + d_ + "RPS descartado");
    }
    if (acao == "email" && post) {
        if (!falhaEmailNFSe_.empty()) return edoc_fake_nfse::Texto(Erro("EspdManNFSeException", falhaEmailNFSe_));
        if (!porHandle(campos["Handle"])) return edoc_fake_nfse::Texto(Erro("EspdManNFSeHandleNotFoundException", "Handle não encontrado"));
        return edoc_fake_nfse::Texto("Email enviado para " + campos["EmailTomador"]);
    }
    return edoc_fake_nfse::Texto("", 404);
}

void EDocFake::ResolveNFSe(RpsNFSe& r) {
    auto desfecho = desfechosNFSe_.find(r.numero);
    r.situacao = desfecho == desfechosNFSe_.end() ? "AUTORIZADA" : desfecho->second.first;
    r.motivo = desfecho == desfechosNFSe_.end() || desfecho->second.second.empty() ? "RPS convertido em NFS-e"
                                                                                    : desfecho->second.second;
    if (r.situacao == "AUTORIZADA") {
        r.protocolo = "NFSE" + std::to_string(++protocolos_ + 240000);
        r.dataAutorizacao = "20/12/2026 10:15:00";
    }
}

ScriptedReply EDocFake::EnviaNFSe(const RecordedRequest& request) {
    auto form = FormFields(request.body);
    if (!form.count("arquivo")) return edoc_fake_nfse::Texto(Erro("EspdManNFSeException", "Arquivo não informado"));
    const std::string& texto = form["arquivo"];
    lotesNFSe_.push_back(texto);
    std::string resposta;
    RpsNFSe* atual = nullptr;
    for (const auto& linha : edoc_fake_nfse::Linhas(texto)) {
        if (linha == "INCLUIRRPS") {
            atual = &rps_.emplace_back();
            continue;
        }
        if (!atual) continue;
        if (linha == "SALVARRPS") {
            RpsNFSe& novo = *atual;
            atual = nullptr;
            auto igual = std::find_if(rps_.begin(), rps_.end() - 1, [&](const RpsNFSe& r) {
                return !r.descartado && r.numero == novo.numero && r.serie == novo.serie;
            });
            if (igual != rps_.end() - 1) {
                resposta += Erro("EspdManNFSeJaExisteException",
                                 "O rps(" + novo.numero + ") série(" + novo.serie + ") já existe no Manager") + "\r\n";
                rps_.pop_back();
                continue;
            }
            novo.handle = std::to_string(8000 + ++handles_);
            resposta += novo.handle + d_ + "RPS " + novo.numero + " recebido\r\n";
            continue;
        }
        atual->tx2 += linha + "\r\n";
        const size_t eq = linha.find('=');
        if (eq == std::string::npos) continue;
        const std::string nome = edoc_fake_nfse::Maiusculas(linha.substr(0, eq));
        const std::string valor = linha.substr(eq + 1);
        if (nome == "NUMERORPS" || nome == "NUMERORT") atual->numero = valor;
        if (nome == "SERIERPS" || nome == "CODIGOSERIERT") atual->serie = valor;
        if (nome == "IDINTEGRACAO") atual->idIntegracao = valor;
    }
    if (respostaLoteNFSe_) return edoc_fake_nfse::Texto(*respostaLoteNFSe_);
    return edoc_fake_nfse::Texto(resposta);
}

ScriptedReply EDocFake::ConsultaNFSe(const RecordedRequest& request) {
    auto p = FormFields(request.query);
    std::vector<std::string> campos;
    std::stringstream in(p["Campos"]);
    for (std::string c; std::getline(in, c, ',');) campos.push_back(c);
    const auto filtro = edoc_fake_nfse::Filtro(p["Filtro"]);
    if (filtro.empty()) return edoc_fake_nfse::Texto(Erro("EspdManNFSeException", "Filtro inválido"));
    std::string corpo;
    for (const auto& r : rps_) {
        if (r.descartado) continue;
        bool confere = true;
        for (const auto& [nome, valor] : filtro) {
            if (nome == "CNPJ") confere = confere && valor == cnpj_;
            else confere = confere && edoc_fake_nfse::Valor(r, nome) == valor;
        }
        if (!confere) continue;
        std::string linha;
        for (size_t i = 0; i < campos.size(); ++i) linha += (i ? d_ : "") + edoc_fake_nfse::Valor(r, campos[i]);
        corpo += linha + "\r\n";
        if (p.count("limite")) break;
    }
    return edoc_fake_nfse::Texto(corpo.empty() ? std::string("Nenhum registro encontrado") : corpo);
}

}  // namespace fakes
