// The e-document server's cargo-manifest paths: the batch, the consultations by key, resolve
// and discard, and the events on an authorised manifest.
#include <sstream>

#include "fakes/EDocFake.h"
#include "fakes/EDocFakeTextos.h"

namespace fakes {

namespace edoc_fake_mdfe {

using edoc_textos::Linhas;
using edoc_textos::Texto;

const std::string kRaiz = "/ManagerAPIWeb/mdfe/";

std::string Agora() { return "29/12/2026 10:00:00"; }

// The fields asked, in the order of the Campos parameter.
std::string Campo(const EDocFake::ManifestoMDFe& m, const std::string& nome, const std::string& email) {
    if (nome == "nprotenvio") return m.protocolo;
    if (nome == "chave") return m.chave;
    if (nome == "cstat") return m.cstat;
    if (nome == "motivo") return m.motivo;
    if (nome == "situacao") return m.situacao;
    if (nome == "envemail") return "N";
    if (nome == "email") return email;
    if (nome == "dtCancelamento") return m.dataCancelamento;
    if (nome == "dtAutorizacao") return m.dataAutorizacao;
    if (nome == "nmdf") return m.numero;
    if (nome == "serie") return m.serie;
    if (nome == "nprotcanc") return m.protocoloCancelamento;
    if (nome == "dtencerramento" || nome == "dtEncerramento") return m.dataEncerramento;
    if (nome == "nprotenc") return m.protocoloEncerramento;
    if (nome == "nlote") return m.lote;
    return "";
}

std::vector<std::string> Separa(const std::string& texto, char sep) {
    std::vector<std::string> out;
    std::string parte;
    std::stringstream in(texto);
    while (std::getline(in, parte, sep)) out.push_back(parte);
    return out;
}

}  // namespace edoc_fake_mdfe

void EDocFake::SetDesfechoMDFe(const std::string& chave, std::string situacao, std::string cstat, std::string motivo) {
    std::lock_guard lock(dados_);
    desfechosMDFe_[chave] = {std::move(situacao), std::move(cstat), std::move(motivo)};
}

void EDocFake::SetRespostaEventoMDFe(const std::string& acao, std::string resposta) {
    std::lock_guard lock(dados_);
    if (resposta.empty()) respostasEventoMDFe_.erase(acao);
    else respostasEventoMDFe_[acao] = std::move(resposta);
}

void EDocFake::AdicionaManifestoMDFe(ManifestoMDFe manifesto) {
    std::lock_guard lock(dados_);
    manifestos_.push_back(std::move(manifesto));
}

std::vector<EDocFake::ManifestoMDFe> EDocFake::ManifestosMDFe() const {
    std::lock_guard lock(dados_);
    return manifestos_;
}

std::vector<EDocFake::EventoMDFe> EDocFake::EventosMDFe() const {
    std::lock_guard lock(dados_);
    return eventosMDFe_;
}

std::vector<std::string> EDocFake::LotesMDFe() const {
    std::lock_guard lock(dados_);
    return lotesMDFe_;
}

EDocFake::ManifestoMDFe* EDocFake::AchaMDFe(const std::string& chave) {
    for (auto& m : manifestos_)
        if (m.chave == chave && !m.descartado) return &m;
    return nullptr;
}

std::optional<ScriptedReply> EDocFake::AnswerMDFe(const RecordedRequest& request) {
    using edoc_fake_mdfe::Linhas;
    using edoc_fake_mdfe::Texto;
    if (request.path.rfind(edoc_fake_mdfe::kRaiz, 0) != 0) return std::nullopt;
    const std::string acao = request.path.substr(edoc_fake_mdfe::kRaiz.size());
    if (acao == "status" || acao == "modo" || acao == "imprime") return std::nullopt;
    if (!Autenticado(request))
        return Texto(Erro("EspdManMDFeException", "Acesso negado: empresa, grupo, usuário ou senha inválidos"));
    std::lock_guard lock(dados_);
    if (acao == "envia" && request.method == "POST") return EnviaMDFe(request);
    if (acao == "consulta" && request.method == "GET") return ConsultaMDFe(request);
    if (acao == "xml" && request.method == "GET") {
        ManifestoMDFe* m = AchaMDFe(FormFields(request.query)["ChaveNota"]);
        if (!m) return Texto(Erro("EspdManMDFeHandleNotFoundException", "Documento não encontrado"));
        return Texto("<mdfeProc><MDFe Id=\"MDFe" + m->chave + "\"/></mdfeProc>");
    }
    if (acao == "email" && request.method == "POST") {
        // the whole text URL-encoded, one name=value a line
        EventoMDFe email{acao, {}};
        for (const std::string& linha : Linhas(FormFields("texto=" + request.body)["texto"])) {
            const auto igual = linha.find('=');
            if (igual != std::string::npos) email.campos[linha.substr(0, igual)] = linha.substr(igual + 1);
        }
        eventosMDFe_.push_back(email);
        return Texto("Email enviado com sucesso");
    }
    if ((acao == "cancela" || acao == "encerra" || acao == "inccond" || acao == "resolve" || acao == "descarta") &&
        request.method == "POST")
        return EventoMDFePedido(acao, request);
    return Texto("", 404);
}

ScriptedReply EDocFake::EnviaMDFe(const RecordedRequest& request) {
    using edoc_fake_mdfe::Texto;
    auto form = FormFields(request.body);
    if (!form.count("arquivo")) return Texto(Erro("EspdManMDFeException", "Arquivo não informado"));
    lotesMDFe_.push_back(form["arquivo"]);
    std::vector<ManifestoMDFe> lidos;
    for (const std::string& linha : edoc_fake_mdfe::Linhas(form["arquivo"])) {
        if (linha == "incluirenviMDFe") lidos.emplace_back();
        if (lidos.empty()) continue;
        ManifestoMDFe& m = lidos.back();
        m.tx2 += linha + "\r\n";
        const auto igual = linha.find('=');
        if (igual == std::string::npos) continue;
        const std::string nome = linha.substr(0, igual), valor = linha.substr(igual + 1);
        if (nome == "ID_3") m.chave = valor.size() > 4 ? valor.substr(4) : "";
        if (nome == "NMDF_10") m.numero = valor;
        if (nome == "SERIE_9") m.serie = valor;
        if (nome == "idLote") m.lote = valor;
    }
    std::string resposta;
    for (ManifestoMDFe& m : lidos) {
        if (auto it = desfechosMDFe_.find(m.chave); it != desfechosMDFe_.end()) {
            m.situacao = it->second[0];
            m.cstat = it->second[1];
            m.motivo = it->second[2];
        }
        if (m.situacao == "AUTORIZADA") {
            m.protocolo = "958" + std::to_string(100000000 + ++protocolosMDFe_);
            m.dataAutorizacao = edoc_fake_mdfe::Agora();
        }
        for (auto& antigo : manifestos_)
            if (antigo.chave == m.chave) antigo.descartado = true;
        manifestos_.push_back(m);
        resposta += m.lote + d_ + m.chave + d_ + "MDFe recebido\r\n";
    }
    return Texto(resposta);
}

ScriptedReply EDocFake::ConsultaMDFe(const RecordedRequest& request) {
    using edoc_fake_mdfe::Texto;
    auto p = FormFields(request.query);
    const std::string filtro = p["Filtro"];
    const std::string chave = filtro.rfind("chave=", 0) == 0 ? filtro.substr(6) : filtro;
    ManifestoMDFe* m = AchaMDFe(chave);
    if (!m) return Texto(Erro("EspdManMDFeHandleNotFoundException", "Documento não encontrado: " + chave));
    const std::string campos = p["Campos"];
    if (campos == "xml") return Texto("xml      <mdfeProc><MDFe Id=\"MDFe" + m->chave + "\"/></mdfeProc>");
    if (campos == "xmlcancdestinatario")
        return Texto("xmlcanc  <procCancMDFe><chMDFe>" + m->chave + "</chMDFe></procCancMDFe>");
    std::string linha;
    bool primeiro = true;
    for (const std::string& nome : edoc_fake_mdfe::Separa(campos, ',')) {
        if (!primeiro) linha += d_;
        primeiro = false;
        linha += edoc_fake_mdfe::Campo(*m, nome, "");
    }
    return Texto(linha + "\r\n");
}

ScriptedReply EDocFake::EventoMDFePedido(const std::string& acao, const RecordedRequest& request) {
    using edoc_fake_mdfe::Texto;
    auto campos = FormFields(request.body);
    eventosMDFe_.push_back({acao, campos});
    const std::string chave = campos.count("ChaveNota") ? campos["ChaveNota"] : campos["chaveNota"];
    ManifestoMDFe* m = AchaMDFe(chave);
    if (!m) return Texto(Erro("EspdManMDFeHandleNotFoundException", "Documento não encontrado: " + chave));
    if (auto it = respostasEventoMDFe_.find(acao); it != respostasEventoMDFe_.end()) return Texto(it->second);
    if (acao == "descarta") {
        m->descartado = true;
        return Texto("Documento descartado");
    }
    if (acao == "resolve") {
        if (m->situacao != "AUTORIZADA") {
            m->situacao = "AUTORIZADA";
            m->cstat = "100";
            m->motivo = "Autorizado o uso do MDF-e";
            m->protocolo = "958" + std::to_string(100000000 + ++protocolosMDFe_);
            m->dataAutorizacao = edoc_fake_mdfe::Agora();
        }
        return Texto("Documento resolvido");
    }
    if (m->situacao != "AUTORIZADA")
        return Texto("0" + d_ + "609" + d_ + "Rejeicao: MDF-e nao autorizado");
    const std::string protocolo = "958" + std::to_string(200000000 + ++protocolosMDFe_);
    if (acao == "cancela") {
        m->situacao = "CANCELADA";
        m->cstat = "135";
        m->protocoloCancelamento = protocolo;
        m->dataCancelamento = edoc_fake_mdfe::Agora();
    } else if (acao == "encerra") {
        m->situacao = "ENCERRADA";
        m->cstat = "135";
        m->motivo = "Evento registrado e vinculado a MDF-e";
        m->protocoloEncerramento = protocolo;
        m->dataEncerramento = edoc_fake_mdfe::Agora();
    }
    return Texto(protocolo + d_ + "135" + d_ + "Evento registrado e vinculado a MDF-e");
}

}  // namespace fakes
