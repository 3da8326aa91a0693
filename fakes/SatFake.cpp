#include "fakes/SatFake.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

#include "fakes/EDocFake.h"

namespace fakes {
namespace sat_fake {

std::string Maiusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The decoded text of a body sent whole through the URL encoding, without a field name.
std::string Decodifica(const std::string& corpo) { return FormFields("t=" + corpo)["t"]; }

std::string Zeros(std::string s, size_t n) { return s.size() >= n ? s : std::string(n - s.size(), '0') + s; }

}  // namespace sat_fake

SatFake::SatFake(std::string cnpj, std::string grupo, std::string usuario, std::string senha, std::string delimitador)
    : cookie_("ManagerAPIWeb=cnpj=" + cnpj + "&grupo=" + grupo + "&usuario=" + usuario + "&senha=" + senha + ";"),
      senha_(std::move(senha)),
      d_(std::move(delimitador)) {}

void SatFake::SetCenario(CenarioSat cenario) {
    std::lock_guard lock(dados_);
    cenario_ = cenario;
}

void SatFake::SetEmissao(std::string data, std::string hora) {
    std::lock_guard lock(dados_);
    data_ = std::move(data);
    hora_ = std::move(hora);
}

void SatFake::SetBaseEnderecoPdf(std::string base) {
    std::lock_guard lock(dados_);
    basePdf_ = std::move(base);
}

void SatFake::SetExtratoNaoPdf(bool naoPdf) {
    std::lock_guard lock(dados_);
    extratoNaoPdf_ = naoPdf;
}

void SatFake::AdicionaCupom(Cupom cupom) {
    std::lock_guard lock(dados_);
    cupons_.push_back(std::move(cupom));
}

std::vector<SatFake::Cupom> SatFake::Cupons() const {
    std::lock_guard lock(dados_);
    return cupons_;
}

std::vector<SatFake::Impressao> SatFake::Impressoes() const {
    std::lock_guard lock(dados_);
    return impressoes_;
}

RecordedRequest SatFake::Recorded(const RecordedRequest& request) const {
    RecordedRequest r = request;
    for (auto& [nome, valor] : r.headers) {
        if (sat_fake::Maiusculas(nome) != "COOKIE") continue;
        for (size_t p = valor.find("senha="); p != std::string::npos; p = valor.find("senha=", p)) {
            p += 6;
            const size_t fim = valor.find_first_of(";&", p);
            valor.replace(p, (fim == std::string::npos ? valor.size() : fim) - p, "***");
        }
    }
    return r;
}

ScriptedReply SatFake::Texto(const std::string& corpo) const {
    ScriptedReply r;
    r.body = corpo;
    r.contentType = "text/plain; charset=utf-8";
    return r;
}

std::string SatFake::Junta(const std::vector<std::string>& valores) const {
    std::string r;
    for (size_t i = 0; i < valores.size(); ++i) r += (i ? d_ : "") + valores[i];
    return r;
}

ScriptedReply SatFake::Answer(const RecordedRequest& request) {
    std::lock_guard lock(dados_);
    if (request.method == "GET" && request.path.rfind("/pdf/", 0) == 0) {
        ScriptedReply r;
        r.body = extratoNaoPdf_ ? "<html><body>Extrato</body></html>"
                                : EDocFake::PdfComTexto("Extrato do CF-e " + request.path.substr(5));
        r.contentType = extratoNaoPdf_ ? "text/html" : "application/pdf";
        return r;
    }
    if (request.Header("Cookie").find(cookie_) == std::string::npos) {
        ScriptedReply r = Texto("EXCEPTION" + d_ + "EspdManAuthException" + d_ + "Acesso negado");
        r.status = 401;
        return r;
    }
    const std::string base = "/ManagerAPIWeb/nfce/";
    if (request.path.rfind(base, 0) != 0) return Texto("");
    if (cenario_ == CenarioSat::Vazio) return Texto("");
    if (cenario_ == CenarioSat::Excecao) return Texto("EXCEPTION" + d_ + "EspdManSATException" + d_ + "SAT sem comunicação");
    const std::string acao = request.path.substr(base.size());
    if (acao == "envia" && request.method == "POST") return Envia(request);
    if (acao == "consultaoffline" && request.method == "GET") return Consulta(request);
    if (acao == "cancela" && request.method == "POST") return Cancela(request);
    if (acao == "imprime" && request.method == "GET") return Imprime(request);
    ScriptedReply r = Texto("");
    r.status = 405;
    return r;
}

ScriptedReply SatFake::Envia(const RecordedRequest& request) {
    const std::string tx2 = sat_fake::Decodifica(request.body);
    std::string id;
    std::istringstream linhas(tx2);
    for (std::string l; std::getline(linhas, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.rfind("IdIntegracao=", 0) == 0) id = l.substr(13);
    }
    ++sequencia_;
    Cupom c;
    c.idIntegracao = id;
    c.tx2 = tx2;
    c.numero = sat_fake::Zeros(std::to_string(sequencia_), 6);
    c.chave = "3526124723108500018259" + sat_fake::Zeros("900001", 9) + sat_fake::Zeros(c.numero, 6) +
              sat_fake::Zeros(id, 7);
    c.protocolo = "SAT" + sat_fake::Zeros(std::to_string(sequencia_), 9);
    cupons_.push_back(c);
    if (cenario_ == CenarioSat::SemDelimitador) return Texto("CF-e recebido " + c.numero);
    if (cenario_ == CenarioSat::Recusar) return Texto(Junta({c.protocolo, "", "06010", "Erro de validação do conteúdo"}));
    return Texto(Junta({c.protocolo, c.chave, "06000", "Emitido com sucesso + conteúdo notas."}));
}

ScriptedReply SatFake::Consulta(const RecordedRequest& request) {
    auto campos = FormFields(request.query);
    const std::string filtro = campos["filtro"];
    const std::string id = filtro.rfind("idintegracao=", 0) == 0 ? filtro.substr(13) : "";
    auto c = std::find_if(cupons_.rbegin(), cupons_.rend(), [&](const Cupom& x) { return x.idIntegracao == id; });
    if (cenario_ == CenarioSat::NaoEncontrado || c == cupons_.rend()) return Texto("Nenhum registro foi encontrado");
    if (cenario_ == CenarioSat::SemDelimitador) return Texto("Cupom " + c->numero + " emitido");
    const std::string stat = c->cancelado ? "07000" : "06000";
    return Texto(Junta({c->chave, "SAT", stat, "1", data_, hora_, c->numero, "900001", c->protocolo,
                        c->cancelado ? "Cupom cancelado" : "Emitido com sucesso"}));
}

ScriptedReply SatFake::Cancela(const RecordedRequest& request) {
    const std::string corpo = sat_fake::Decodifica(request.body);
    const std::string chave = corpo.rfind("chavenota=", 0) == 0 ? corpo.substr(10) : "";
    if (cenario_ == CenarioSat::SemDelimitador) return Texto("Cancelamento de " + chave);
    auto c = std::find_if(cupons_.begin(), cupons_.end(), [&](const Cupom& x) { return x.chave == chave; });
    if (c == cupons_.end()) return Texto(Junta({"", "07098", "CF-e não encontrado"}));
    if (cenario_ == CenarioSat::Recusar) return Texto(Junta({"", "07007", "Cancelamento fora do prazo"}));
    c->cancelado = true;
    return Texto(Junta({"CAN" + c->protocolo, "07000", "Cupom cancelado com sucesso + conteúdo CF-e-SAT cancelado."}));
}

ScriptedReply SatFake::Imprime(const RecordedRequest& request) {
    auto campos = FormFields(request.query);
    Impressao i;
    i.chave = campos["ChaveNota"];
    i.impressora = campos["Impressora"];
    i.modo = campos["ModoImpressao"];
    i.pdf = campos["Url"] == "1";
    impressoes_.push_back(i);
    if (!i.pdf) return Texto("Impressão enviada");
    const std::string base = basePdf_.empty() ? BaseUrl() : basePdf_;
    return Texto(base + "/pdf/" + i.chave + ".pdf");
}

}  // namespace fakes
