// The e-document server's CT-e paths under "/ManagerAPIWeb/cte/".
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "fakes/EDocFake.h"
#include "fakes/EDocFakeTextos.h"

namespace fakes {

namespace edoc_fake_cte {

const std::string kRaiz = "/ManagerAPIWeb/cte/";

// The fields of a form body in the order posted, each value decoded once.
std::vector<std::pair<std::string, std::string>> CamposEmOrdem(const std::string& corpo) {
    std::vector<std::pair<std::string, std::string>> campos;
    size_t inicio = 0;
    while (inicio <= corpo.size()) {
        size_t fim = corpo.find('&', inicio);
        if (fim == std::string::npos) fim = corpo.size();
        const std::string par = corpo.substr(inicio, fim - inicio);
        if (!par.empty()) {
            const size_t eq = par.find('=');
            const std::string nome = par.substr(0, eq);
            const std::string valor = eq == std::string::npos ? "" : par.substr(eq + 1);
            campos.emplace_back(nome, FormFields("v=" + valor)["v"]);
        }
        inicio = fim + 1;
    }
    return campos;
}

std::string Valor(const std::vector<std::pair<std::string, std::string>>& campos, const std::string& nome) {
    for (const auto& [n, v] : campos)
        if (n == nome) return v;
    return {};
}

}  // namespace edoc_fake_cte

std::vector<EDocFake::InutilizacaoCTe> EDocFake::InutilizacoesCTe() const {
    std::lock_guard lock(dados_);
    return inutilizacoesCTe_;
}

std::optional<ScriptedReply> EDocFake::AnswerCTe(const RecordedRequest& request) {
    using namespace edoc_fake_cte;
    if (request.method != "POST" || request.path != kRaiz + "inutiliza") return AnswerCTeDocumentos(request);
    if (!Autenticado(request))
        return edoc_textos::Texto(Erro("EspdManCTeException", "Acesso negado: empresa, grupo, usuário ou senha inválidos"));
    std::lock_guard lock(dados_);
    InutilizacaoCTe i{CamposEmOrdem(request.body), Recorded(request).Header("Cookie")};
    inutilizacoesCTe_.push_back(i);
    const std::string sequencia = std::to_string(inutilizacoesCTe_.size());
    const std::string protocolo = "1502600008" + std::string(5 - sequencia.size(), '0') + sequencia;
    switch (respostaInutilizacao_) {
    case RespostaInutilizacao::Homologada:
        return edoc_textos::Texto(protocolo + "|102|Inutilizacao de numero homologado");
    case RespostaInutilizacao::HomologadaComExcecao:
        return edoc_textos::Texto("EXCEPTION,EspdManCTeException," + protocolo + "|102|falha ao gravar o evento");
    case RespostaInutilizacao::Rejeitada:
        return edoc_textos::Texto(protocolo + "|102|REJEICAO: Um numero da faixa ja foi utilizado");
    case RespostaInutilizacao::Excecao:
        break;
    }
    return edoc_textos::Texto("EXCEPTION,EspdManCTeException,Serie " + Valor(i.campos, "Serie") +
                              " sem certificado configurado");
}

}  // namespace fakes

namespace fakes {

namespace edoc_fake_cte {

// The value of a field line "NAME=value" of a TX2 group, compared without case.
std::string Campo(const std::vector<std::string>& linhas, const std::string& nome) {
    for (const std::string& l : linhas) {
        const size_t eq = l.find('=');
        if (eq != std::string::npos && edoc_textos::Maiusculas(l.substr(0, eq)) == nome) return l.substr(eq + 1);
    }
    return {};
}

std::string Sequencia(int n, const std::string& prefixo) {
    const std::string s = std::to_string(n);
    return prefixo + std::string(5 - std::min<size_t>(5, s.size()), '0') + s;
}

}  // namespace edoc_fake_cte

void EDocFake::SetDesfechoCTe(const std::string& chave, DesfechoCTe desfecho) {
    std::lock_guard lock(dados_);
    desfechosCTe_[chave] = std::move(desfecho);
    if (CTe* c = AchaCTe(chave)) c->desfecho = desfechosCTe_[chave];
}

void EDocFake::SetDesfechoResolucaoCTe(const std::string& chave, DesfechoCTe desfecho) {
    std::lock_guard lock(dados_);
    resolucoesCTe_[chave] = std::move(desfecho);
}

void EDocFake::SetRespostaResolveCTe(std::string corpo) {
    std::lock_guard lock(dados_);
    respostaResolveCTe_ = std::move(corpo);
}

void EDocFake::SetRespostaCancelamentoCTe(const std::string& chave, std::string cstat, std::string texto) {
    std::lock_guard lock(dados_);
    cancelamentosCTeScript_[chave] = {std::move(cstat), std::move(texto)};
}

void EDocFake::AdicionaCTeAutorizado(const std::string& chave, const std::string& numero) {
    std::lock_guard lock(dados_);
    CTe c;
    c.chave = chave;
    c.numero = numero;
    c.serie = "1";
    c.protocolo = edoc_fake_cte::Sequencia(++protocolosCTe_, "1502600009");
    c.dataAutorizacao = "18/12/2026 10:12:40";
    ctes_.push_back(c);
}

std::vector<EDocFake::CTe> EDocFake::CTes() const {
    std::lock_guard lock(dados_);
    return ctes_;
}

std::string EDocFake::ModoCTe() const {
    std::lock_guard lock(dados_);
    return modoCTe_;
}

std::vector<std::string> EDocFake::LotesCTe() const {
    std::lock_guard lock(dados_);
    return lotesCTe_;
}

std::vector<std::vector<std::pair<std::string, std::string>>> EDocFake::CancelamentosCTe() const {
    std::lock_guard lock(dados_);
    return cancelamentosCTe_;
}

EDocFake::CTe* EDocFake::AchaCTe(const std::string& chave) {
    for (auto& c : ctes_)
        if (c.chave == chave) return &c;
    return nullptr;
}

// A batch: the text of "arquivo"; each "incluirCTe" ... "salvarCTe" group names a CT-e, the lines
// up to the next one are its own.
ScriptedReply EDocFake::EnviaCTe(const RecordedRequest& request) {
    using namespace edoc_fake_cte;
    const std::string texto = FormFields(request.body)["arquivo"];
    lotesCTe_.push_back(texto);
    const std::vector<std::string> linhas = edoc_textos::Linhas(texto);
    std::string lote = Campo(linhas, "IDLOTE");
    // a "4.00" batch carries no number: the first consultation by a number no CT-e holds takes it
    if (lote.empty()) lote = loteSemNumero_ = "?" + std::to_string(lotesCTe_.size());
    CTe* atual = nullptr;
    for (size_t i = 0; i < linhas.size(); ++i) {
        if (linhas[i] == "incluirCTe") {
            std::vector<std::string> cabecalho;
            for (size_t j = i + 1; j < linhas.size() && linhas[j] != "salvarCTe"; ++j) cabecalho.push_back(linhas[j]);
            const std::string id = Campo(cabecalho, "ID_3");
            const std::string chave = id.size() > 3 ? id.substr(3) : id;
            atual = AchaCTe(chave);
            if (!atual) {
                ctes_.push_back(CTe{});
                atual = &ctes_.back();
                atual->chave = chave;
            }
            atual->numero = Campo(cabecalho, "NCT_12");
            atual->serie = Campo(cabecalho, "SERIE_11");
            atual->lote = lote;
            atual->tx2.clear();
            atual->descartado = false;
            ++atual->envios;
            if (auto d = desfechosCTe_.find(chave); d != desfechosCTe_.end()) atual->desfecho = d->second;
            if (atual->desfecho.situacao == "AUTORIZADA" && atual->protocolo.empty()) {
                atual->protocolo = Sequencia(++protocolosCTe_, "1502600009");
                atual->dataAutorizacao = "21/12/2026 08:15:30";
            }
        }
        if (atual) atual->tx2 += linhas[i] + "\r\n";
    }
    // the batch number the client drew (its own header, or a "4.00" batch's next number)
    return edoc_textos::Texto("Lote " + lote + " recebido");
}

std::string EDocFake::ValorCTe(const CTe& c, const std::string& campo) const {
    const std::string nome = edoc_textos::Maiusculas(campo);
    const bool cancelado = !c.protocoloCancelamento.empty();
    if (nome == "NPROTENVIO") return c.protocolo;
    if (nome == "CHAVE") return c.chave;
    if (nome == "CSTAT") return cancelado ? "101" : c.desfecho.cstat;
    if (nome == "XMOTIVO" || nome == "MOTIVO") return cancelado ? "Cancelamento de CT-e homologado" : c.desfecho.motivo;
    if (nome == "SITUACAO") return cancelado ? "CANCELADA" : c.desfecho.situacao;
    if (nome == "ENVEMAIL") return "N";
    if (nome == "EMAILTOMADOR") return "";
    if (nome == "DTCANCELAMENTO") return c.dataCancelamento;
    if (nome == "DTAUTORIZACAO") return c.desfecho.situacao == "AUTORIZADA" ? c.dataAutorizacao : "";
    if (nome == "NCT" || nome == "NUMERO") return c.numero;
    if (nome == "SERIE") return c.serie;
    if (nome == "NPROTCANC") return c.protocoloCancelamento;
    if (nome == "XMLCTEAUTORIZADO")
        return c.desfecho.situacao == "AUTORIZADA" ? "<![CDATA[<cteProc versao=\"4.00\"><CTe Id=\"CTe" + c.chave +
                                                          "\"/><protCTe><nProt>" + c.protocolo +
                                                          "</nProt></protCTe></cteProc>]]>"
                                                    : "";
    if (nome == "XMLCTECANCELAMENTO")
        return cancelado ? "<![CDATA[<procEventoCTe versao=\"4.00\"><chCTe>" + c.chave + "</chCTe><nProt>" +
                               c.protocoloCancelamento + "</nProt></procEventoCTe>]]>"
                         : "";
    return "";
}

ScriptedReply EDocFake::ConsultaCTe(const RecordedRequest& request) {
    auto p = FormFields(request.query);
    std::vector<std::string> campos;
    std::stringstream in(p["Campos"]);
    for (std::string c; std::getline(in, c, ',');) campos.push_back(c);
    const std::string filtro = p["Filtro"];
    std::vector<const CTe*> achados;
    if (filtro.rfind("lote=", 0) == 0) {
        const std::string lote = filtro.substr(5);
        const bool conhecido = std::any_of(ctes_.begin(), ctes_.end(), [&](const CTe& c) { return c.lote == lote; });
        for (auto& c : ctes_)
            if (!conhecido && !loteSemNumero_.empty() && c.lote == loteSemNumero_) c.lote = lote;
        if (!conhecido) loteSemNumero_.clear();
        for (const auto& c : ctes_)
            if (!c.descartado && c.lote == lote) achados.push_back(&c);
    } else if (filtro.rfind("chave=", 0) == 0) {
        if (const CTe* c = AchaCTe(filtro.substr(6)); c && !c->descartado) achados.push_back(c);
    } else {
        return edoc_textos::Texto(Erro("EspdManCTeException", "Filtro inválido"));
    }
    std::string corpo;
    for (const CTe* c : achados) {
        std::string linha;
        for (size_t i = 0; i < campos.size(); ++i) linha += (i ? d_ : "") + ValorCTe(*c, campos[i]);
        corpo += linha + "\r\n";
    }
    return edoc_textos::Texto(corpo);
}

ScriptedReply EDocFake::CancelaCTe(const RecordedRequest& request) {
    using namespace edoc_fake_cte;
    const auto campos = CamposEmOrdem(request.body);
    cancelamentosCTe_.push_back(campos);
    const std::string chave = Valor(campos, "ChaveNota");
    CTe* c = AchaCTe(chave);
    if (!c) return edoc_textos::Texto(Erro("EspdManCTeHandleNotFoundException", "CT-e não foi encontrado: " + chave));
    std::string cstat = "135", texto = "Evento registrado e vinculado ao CT-e";
    if (auto s = cancelamentosCTeScript_.find(chave); s != cancelamentosCTeScript_.end()) std::tie(cstat, texto) = s->second;
    const std::string protocolo = Sequencia(++protocolosCTe_, "1352600009");
    if (cstat == "101" || cstat == "135") {
        c->protocoloCancelamento = protocolo;
        c->dataCancelamento = "22/12/2026 14:20:00";
        c->justificativa = Valor(campos, "Justificativa");
    }
    return edoc_textos::Texto(protocolo + d_ + cstat + d_ + texto);
}

std::optional<ScriptedReply> EDocFake::AnswerCTeDocumentos(const RecordedRequest& request) {
    using namespace edoc_fake_cte;
    if (request.path.rfind(kRaiz, 0) != 0) return std::nullopt;
    const std::string acao = request.path.substr(kRaiz.size());
    static const char* caminhos[] = {"envia", "consulta", "resolve", "descarta", "xml", "cancela", "status", "modo"};
    if (std::find(std::begin(caminhos), std::end(caminhos), acao) == std::end(caminhos)) return std::nullopt;
    // the certificate's expiry is the modes' (EDocFakeModos.cpp)
    if (acao == "modo" && FormFields(request.query).count("GETVENCIMENTOCERTIFICADO")) return std::nullopt;
    if (!Autenticado(request))
        return edoc_textos::Texto(Erro("EspdManCTeException", "Acesso negado: empresa, grupo, usuário ou senha inválidos"));
    std::lock_guard lock(dados_);
    if (acao == "status") {
        if (!vencido_.empty()) return edoc_textos::Texto("CERTIFICADO VENCIDO EM " + vencido_);
        return edoc_textos::Texto("[Status]\r\nAMBIENTE=2 - Homologação" + d_ + "\r\nMODOATUAL=" + modoCTe_ + d_ +
                                  "\r\nSCAN=107 - Serviço SVC em Operação" + d_ +
                                  "\r\nNORMAL=107 - Serviço em Operação" + d_ + "\r\n[Estatística]\r\n");
    }
    if (acao == "modo") {
        auto p = FormFields(request.query);
        if (p.count("GetConfig")) return edoc_textos::Texto("NumeroAutomatico=" + numeroAutomatico_ + "\r\nModo=" + modoCTe_ + "\r\n");
        if (p.count("getconfig"))
            return edoc_textos::Texto("MODOOPERACAO=" + edoc_textos::Maiusculas(modoCTe_) + d_ + "AMBIENTE=2" + d_);
        if (p.count("Modo")) modoCTe_ = p["Modo"];
        return edoc_textos::Texto("OK" + d_ + "Modo de emissão " + modoCTe_);
    }
    if (acao == "envia" && request.method == "POST") return EnviaCTe(request);
    if (acao == "consulta" && request.method == "GET") return ConsultaCTe(request);
    if (acao == "cancela" && request.method == "POST") return CancelaCTe(request);
    // the export asks by "chavenota" with the group and CNPJ, the send's own read by "ChaveNota"
    auto consulta = FormFields(request.query);
    const std::string chave = acao != "xml"           ? FormFields(request.body)["chaveNota"]
                              : consulta.count("chavenota") ? consulta["chavenota"]
                                                            : consulta["ChaveNota"];
    CTe* c = AchaCTe(chave);
    if (!c || c->descartado)
        return edoc_textos::Texto(Erro("EspdManCTeHandleNotFoundException", "CT-e " + chave + " não foi encontrado"));
    if (acao == "xml") return edoc_textos::Texto("<cteProc versao=\"4.00\"><CTe Id=\"CTe" + chave + "\"/></cteProc>");
    if (acao == "descarta") {
        c->descartado = true;
        return edoc_textos::Texto("CT-e " + chave + " descartado");
    }
    if (respostaResolveCTe_) return edoc_textos::Texto(*respostaResolveCTe_);
    if (auto r = resolucoesCTe_.find(chave); r != resolucoesCTe_.end()) {
        c->desfecho = r->second;
        if (c->desfecho.situacao == "AUTORIZADA" && c->protocolo.empty()) {
            c->protocolo = Sequencia(++protocolosCTe_, "1502600009");
            c->dataAutorizacao = "21/12/2026 08:40:00";
        }
    }
    return edoc_textos::Texto("CT-e " + chave + " resolvido");
}

}  // namespace fakes
