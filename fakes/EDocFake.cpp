#include "fakes/EDocFake.h"
#include "fakes/EDocFakeTextos.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace fakes {

namespace edoc_fake {

using edoc_textos::Linhas;
using edoc_textos::Maiusculas;
using edoc_textos::Texto;

const std::string kRaiz = "/ManagerAPIWeb/nfe/";

std::string Digitos(const std::string& s) {
    std::string d;
    for (char c : s)
        if (std::isdigit(static_cast<unsigned char>(c))) d += c;
    return d;
}

std::string Zeros(const std::string& s, size_t n) {
    std::string d = Digitos(s);
    if (d.size() > n) d = d.substr(d.size() - n);
    return std::string(n - d.size(), '0') + d;
}

// A 44-digit key with its modulo-11 check digit, for documents posted without one.
std::string MontaChave(const std::map<std::string, std::string>& campos, const std::string& cnpj, int sequencia) {
    auto campo = [&](const char* nome, const std::string& padrao) {
        auto it = campos.find(nome);
        return it == campos.end() || it->second.empty() ? padrao : it->second;
    };
    std::string chave = Zeros(campo("CUF_B02", "35"), 2) + "2612" + Zeros(cnpj, 14) + "55" +
                        Zeros(campo("SERIE_B07", "1"), 3) + Zeros(campo("NNF_B08", std::to_string(sequencia)), 9) +
                        Zeros(campo("TPEMIS_B22", "1"), 1) + Zeros(campo("CNF_B03", std::to_string(sequencia)), 8);
    int soma = 0, peso = 2;
    for (auto it = chave.rbegin(); it != chave.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return chave + std::to_string(resto < 2 ? 0 : 11 - resto);
}

std::string XmlProcessado(const EDocFake::Documento& d) {
    return "<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe Id=\"NFe" + d.chave +
           "\"/></NFe><protNFe versao=\"4.00\"><infProt><chNFe>" + d.chave + "</chNFe><nProt>" + d.protocolo +
           "</nProt><cStat>" + d.cstat + "</cStat></infProt></protNFe></nfeProc>";
}

std::string Valor(const EDocFake::Documento& d, const std::string& campo) {
    const std::string c = Maiusculas(campo);
    const bool autorizada = d.situacao == "AUTORIZADA";
    if (c == "NPROTENVIO") return d.protocolo;
    if (c == "CHAVE") return d.chave;
    if (c == "CSTAT") return d.cstat;
    if (c == "XMOTIVO" || c == "MOTIVO") return d.motivo;
    if (c == "SITUACAO") return d.situacao;
    if (c == "ENVEMAIL") return autorizada ? "1" : "0";
    if (c == "DTAUTORIZACAO") return d.dataAutorizacao;
    if (c == "NNF" || c == "NUMERO") return d.numero;
    if (c == "SERIE") return d.serie;
    if (c == "NPROTCANC") return d.protocoloCancelamento;
    if (c == "DTCANCELAMENTO") return d.dataCancelamento;
    if (c == "XMLCANCDESTINATARIO")
        return d.situacao == "CANCELADA" ? "<![CDATA[<procCancNFe versao=\"1.00\"><retEvento><infEvento><chNFe>" + d.chave +
                                               "</chNFe><nProt>" + d.protocoloCancelamento +
                                               "</nProt></infEvento></retEvento></procCancNFe>]]>"
                                         : "";
    // the server wraps the document so that its readers drop the first nine characters
    if (c == "XMLDESTINATARIO") return autorizada ? "<![CDATA[" + XmlProcessado(d) + "]]>" : "";
    return "";
}

}  // namespace edoc_fake

EDocFake::EDocFake(std::string usuario, std::string senha, std::string cnpjEmpresa, std::string grupo,
                   std::string delimitador)
    : CadastroFake(usuario, senha, cnpjEmpresa, grupo), usuario_(std::move(usuario)), senha_(std::move(senha)),
      cnpj_(edoc_fake::Digitos(cnpjEmpresa)), grupo_(std::move(grupo)), d_(std::move(delimitador)) {}

void EDocFake::SetDesfechoPadrao(DesfechoEDoc desfecho) {
    std::lock_guard lock(dados_);
    padrao_ = desfecho;
}

void EDocFake::SetDesfecho(const std::string& id, DesfechoEDoc desfecho) {
    std::lock_guard lock(dados_);
    desfechos_[id] = desfecho;
}

void EDocFake::SetClasseErro(std::string classe) {
    std::lock_guard lock(dados_);
    classeErro_ = std::move(classe);
}

void EDocFake::SetCertificadoVencido(std::string data) {
    std::lock_guard lock(dados_);
    vencido_ = std::move(data);
}

void EDocFake::SetModo(std::string modo) {
    std::lock_guard lock(dados_);
    modo_ = std::move(modo);
}

void EDocFake::SetNumeroAutomatico(std::string valor) {
    std::lock_guard lock(dados_);
    numeroAutomatico_ = std::move(valor);
}

void EDocFake::SetValidadeCertificado(std::string data) {
    std::lock_guard lock(dados_);
    validadeCertificado_ = std::move(data);
}

std::string EDocFake::Modo() const {
    std::lock_guard lock(dados_);
    return modo_;
}

std::vector<EDocFake::Documento> EDocFake::Documentos() const {
    std::lock_guard lock(dados_);
    return documentos_;
}

std::optional<EDocFake::Documento> EDocFake::DocumentoPorChave(const std::string& chave) const {
    std::lock_guard lock(dados_);
    for (const auto& d : documentos_)
        if (d.chave == chave) return d;
    return std::nullopt;
}

std::vector<std::string> EDocFake::Lotes() const {
    std::lock_guard lock(dados_);
    return lotes_;
}

RecordedRequest EDocFake::Recorded(const RecordedRequest& request) const {
    RecordedRequest r = request;
    for (auto& [nome, valor] : r.headers) {
        if (edoc_fake::Maiusculas(nome) != "COOKIE") continue;
        for (size_t p = valor.find("senha="); p != std::string::npos; p = valor.find("senha=", p)) {
            p += 6;
            const size_t fim = valor.find_first_of(";&", p);
            valor.replace(p, (fim == std::string::npos ? valor.size() : fim) - p, "***");
        }
    }
    return r;
}

std::string EDocFake::Erro(const std::string& classe, const std::string& mensagem) const {
    return "EXCEPTION" + d_ + classe + d_ + mensagem;
}

EDocFake::Documento* EDocFake::Acha(const std::string& chave) {
    for (auto& d : documentos_)
        if (!d.descartado && (d.chave == chave || d.id == chave)) return &d;
    return nullptr;
}

void EDocFake::Aplica(Documento& d, bool ignorarModo) {
    auto protocolo = [this] { return "1352600000" + edoc_fake::Zeros(std::to_string(++protocolos_), 5); };
    d.protocolo.clear();
    d.dataAutorizacao.clear();
    auto autoriza = [&] {
        d.situacao = "AUTORIZADA";
        d.cstat = "100";
        d.motivo = "Autorizado o uso da NF-e";
        d.protocolo = protocolo();
        d.dataAutorizacao = "20/12/2026 10:15:00";
    };
    switch (d.desfecho) {
    case DesfechoEDoc::Autorizar:
        autoriza();
        break;
    case DesfechoEDoc::Denegar:
        d.situacao = "DENEGADA";
        d.cstat = "302";
        d.motivo = "Uso Denegado: Irregularidade fiscal do destinatario";
        d.protocolo = protocolo();
        break;
    case DesfechoEDoc::Rejeitar:
    case DesfechoEDoc::Erro:
        d.situacao = "REJEITADA";
        d.cstat = "225";
        d.motivo = "Rejeicao: Falha no Schema XML da NFe";
        break;
    case DesfechoEDoc::Processando:
        d.situacao = "ENVIADA";
        d.cstat = "105";
        d.motivo = "Lote em processamento";
        break;
    case DesfechoEDoc::Epec:
        // the authority waits for the EPEC event until the document is sent again apart
        if (ignorarModo) {
            autoriza();
        } else {
            d.situacao = "REJEITADA";
            d.cstat = "468";
            d.motivo = "Rejeicao: NF-e com indicativo de emissao em contingencia EPEC sem o evento EPEC vinculado";
        }
        break;
    case DesfechoEDoc::Duplicidade:
        d.situacao = "REJEITADA";
        d.cstat = "204";
        d.motivo = "Rejeicao: Duplicidade de NF-e";
        break;
    }
}

ScriptedReply EDocFake::Answer(const RecordedRequest& request) {
    if (auto nfce = AnswerNFCe(request)) return *nfce;
    if (auto acao = Acoes(request)) return *acao;
    if (auto cancelamento = AnswerCancelamento(request)) return *cancelamento;
    if (auto mdfe = AnswerMDFe(request)) return *mdfe;
    if (auto cte = AnswerCTe(request)) return *cte;
    if (request.path.rfind("/ManagerAPIWeb/nfse/", 0) == 0) return AnswerNFSe(request);
    if (ScriptedReply modos; AnswerModos(request, modos)) return modos;
    if (request.path.rfind(edoc_fake::kRaiz, 0) != 0 || request.path == edoc_fake::kRaiz + "conscad")
        return CadastroFake::Answer(request);
    const std::string acao = request.path.substr(edoc_fake::kRaiz.size());
    static const char* conhecidas[] = {"envia", "consulta", "resolve", "descarta", "status", "modo", "xml"};
    if (std::find(std::begin(conhecidas), std::end(conhecidas), acao) == std::end(conhecidas))
        return edoc_fake::Texto("", 404);
    if (!Autenticado(request))
        return edoc_fake::Texto(Erro("EspdManNFeException", "Acesso negado: empresa, grupo, usuário ou senha inválidos"));
    std::lock_guard lock(dados_);
    if (acao == "envia" && request.method == "POST") return Envia(request);
    if (acao == "consulta" && request.method == "GET") return Consulta(request);
    if (acao == "status" && request.method == "GET") return Status();
    if (acao == "modo" && request.method == "GET" && request.query.find("ImprimirUnidadeTributada=") != std::string::npos)
        return Configuracao(request);
    if (acao == "modo" && request.method == "GET") return ModoOuConfiguracao(request);
    if ((acao == "resolve" || acao == "descarta") && request.method == "POST") return PorChave(request, acao);
    if (acao == "xml" && request.method == "GET") return PorChave(request, acao);
    return edoc_fake::Texto("", 405);
}

bool EDocFake::Autenticado(const RecordedRequest& request) const {
    const std::string cookie = request.Header("Cookie");
    const auto inicio = cookie.find("ManagerAPIWeb=");
    std::map<std::string, std::string> login;
    if (inicio != std::string::npos) {
        const std::string valor = cookie.substr(inicio + 14, cookie.find(';', inicio) - inicio - 14);
        login = FormFields(valor);
    }
    return login["cnpj"] == cnpj_ && login["grupo"] == grupo_ && login["usuario"] == usuario_ && login["senha"] == senha_;
}

ScriptedReply EDocFake::Envia(const RecordedRequest& request) {
    auto form = FormFields(request.body);
    if (!form.count("arquivo")) return edoc_fake::Texto(Erro("EspdManNFeException", "Arquivo não informado"));
    const std::string& texto = form["arquivo"];
    std::string lote;
    bool ignorarModo = false;
    std::vector<std::pair<std::map<std::string, std::string>, std::string>> lidos;
    bool dentro = false;
    for (const auto& linha : edoc_fake::Linhas(texto)) {
        if (linha == "INCLUIR") {
            dentro = true;
            lidos.emplace_back();
        } else if (linha == "SALVAR") {
            dentro = false;
        } else if (dentro) {
            lidos.back().second += linha + "\r\n";
            const auto eq = linha.find('=');
            if (eq != std::string::npos) lidos.back().first.emplace(edoc_fake::Maiusculas(linha.substr(0, eq)), linha.substr(eq + 1));
        } else if (linha.rfind("NumLote=", 0) == 0) {
            lote = linha.substr(8);
        } else if (linha == "ignorarmodo=true") {
            ignorarModo = true;
        }
    }
    if (lote.empty() || lidos.empty()) return edoc_fake::Texto(Erro("EspdManNFeException", "Lote sem documentos"));
    struct Entrada {
        std::string id, chave;
        DesfechoEDoc desfecho;
    };
    std::vector<Entrada> entradas;
    for (const auto& [campos, tx2] : lidos) {
        Entrada e{campos.count("ID_A03") ? campos.at("ID_A03") : std::string(), {}, padrao_};
        const std::string digitos = edoc_fake::Digitos(e.id);
        e.chave = digitos.size() == 44 ? digitos
                                       : edoc_fake::MontaChave(campos, cnpj_,
                                                               static_cast<int>(documentos_.size() + entradas.size()) + 1);
        if (e.id.empty()) e.id = e.chave;
        for (const auto& k : {e.id, e.chave})
            if (auto it = desfechos_.find(k); it != desfechos_.end()) e.desfecho = it->second;
        if (e.desfecho == DesfechoEDoc::Erro) return edoc_fake::Texto(Erro(classeErro_, "Documento " + e.id + " recusado"));
        entradas.push_back(std::move(e));
    }
    lotes_.push_back(texto);
    for (size_t i = 0; i < lidos.size(); ++i) {
        const auto& campos = lidos[i].first;
        auto existente = std::find_if(documentos_.begin(), documentos_.end(),
                                      [&](const Documento& d) { return d.chave == entradas[i].chave; });
        Documento& d = existente != documentos_.end() ? *existente : documentos_.emplace_back();
        d.id = entradas[i].id;
        d.chave = entradas[i].chave;
        d.lote = lote;
        d.tx2 = lidos[i].second;
        d.numero = campos.count("NNF_B08") ? campos.at("NNF_B08") : "";
        d.serie = campos.count("SERIE_B07") ? campos.at("SERIE_B07") : "";
        d.descartado = false;
        d.desfecho = entradas[i].desfecho;
        ++d.envios;
        Aplica(d, ignorarModo);
    }
    return edoc_fake::Texto("OK" + d_ + "Lote " + lote + " recebido" + d_ + std::to_string(lidos.size()));
}

ScriptedReply EDocFake::Consulta(const RecordedRequest& request) {
    auto p = FormFields(request.query);
    std::vector<std::string> campos;
    std::stringstream in(p["Campos"]);
    for (std::string c; std::getline(in, c, ',');) campos.push_back(c);
    const std::string filtro = p["Filtro"];
    std::vector<const Documento*> achados;
    if (filtro.rfind("lote=", 0) == 0) {
        for (const auto& d : documentos_)
            if (!d.descartado && d.lote == filtro.substr(5)) achados.push_back(&d);
    } else if (filtro.rfind("chave=", 0) == 0) {
        if (const Documento* d = Acha(filtro.substr(6))) achados.push_back(d);
    } else {
        return edoc_fake::Texto(Erro("EspdManNFeException", "Filtro inválido"));
    }
    std::string corpo;
    for (const Documento* d : achados) {
        std::string linha;
        for (size_t i = 0; i < campos.size(); ++i) linha += (i ? d_ : "") + edoc_fake::Valor(*d, campos[i]);
        corpo += linha + "\r\n";
    }
    return edoc_fake::Texto(corpo);
}

ScriptedReply EDocFake::PorChave(const RecordedRequest& request, const std::string& acao) {
    auto campos = FormFields(acao == "xml" ? request.query : request.body);
    const std::string chave = acao == "xml" ? campos["ChaveNota"] : campos["chaveNota"];
    if (acao == "resolve" && !vencido_.empty())
        return edoc_fake::Texto(Erro("EspdManNFeException", "CERTIFICADO VENCIDO EM " + vencido_));
    Documento* d = Acha(chave);
    if (!d) return edoc_fake::Texto(Erro("EspdManNFeHandleNotFoundException", "Documento não encontrado: " + chave));
    if (acao == "xml") {
        if (d->situacao != "AUTORIZADA") return edoc_fake::Texto(Erro("EspdManNFeException", "Documento não autorizado"));
        return edoc_fake::Texto(edoc_fake::XmlProcessado(*d));
    }
    if (acao == "descarta") {
        d->descartado = true;
        return edoc_fake::Texto("OK" + d_ + "Documento descartado");
    }
    // the authority answers a document left waiting once it is asked again
    if (d->situacao == "ENVIADA") {
        d->desfecho = DesfechoEDoc::Autorizar;
        Aplica(*d, false);
    }
    return edoc_fake::Texto("OK" + d_ + "Documento resolvido");
}

ScriptedReply EDocFake::ModoOuConfiguracao(const RecordedRequest& request) {
    auto p = FormFields(request.query);
    if (p.count("GETVENCIMENTOCERTIFICADO")) return edoc_fake::Texto(validadeCertificado_);
    if (p.count("GetConfig")) return edoc_fake::Texto("Modo=" + modo_ + "\r\nNumeroAutomatico=" + numeroAutomatico_ + "\r\n");
    static const char* modos[] = {"NORMAL", "FSDA", "SVCAN", "SVCRS", "EPEC"};
    const std::string modo = p["Modo"];
    if (std::find(std::begin(modos), std::end(modos), modo) == std::end(modos))
        return edoc_fake::Texto(Erro("EspdManNFeException", "Modo inválido: " + modo));
    modo_ = modo == "NORMAL" ? "Normal" : modo;
    return edoc_fake::Texto("OK" + d_ + "Modo de emissão alterado para " + modo_);
}

ScriptedReply EDocFake::Status() {
    if (!vencido_.empty()) return edoc_fake::Texto("CERTIFICADO VENCIDO EM " + vencido_);
    return edoc_fake::Texto("[Status]\r\nAMBIENTE=Homologação" + d_ + "\r\nMODOATUAL=" + modo_ + d_ +
                            "\r\nSCAN=107 - Serviço SVC em Operação" + d_ + "\r\nNORMAL=107 - Serviço em Operação" + d_ +
                            "\r\n[Estatística]\r\nDocumentos=" + std::to_string(documentos_.size()) + "\r\n");
}

}  // namespace fakes
