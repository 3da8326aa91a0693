// The e-document server's cancellation, voiding, NF-e e-mail and NFS-e XML export paths.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fakes/EDocFake.h"
#include "fakes/EDocFakeTextos.h"

namespace fakes {

namespace edoc_fake_cancelamento {

using edoc_textos::Linhas;
using edoc_textos::Texto;

const std::string kRaiz = "/ManagerAPIWeb/";
const std::string kXmls = "/xml/";

// A body URL-encoded as one text: its lines "name=value".
std::map<std::string, std::string> CamposPorLinha(const std::string& corpo) {
    std::map<std::string, std::string> campos;
    for (const std::string& linha : Linhas(FormFields("t=" + corpo)["t"])) {
        const auto eq = linha.find('=');
        if (eq != std::string::npos) campos[linha.substr(0, eq)] = linha.substr(eq + 1);
    }
    return campos;
}

std::string SoDigitos(const std::string& s) {
    std::string d;
    for (char c : s)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

}  // namespace edoc_fake_cancelamento

void EDocFake::AdicionaAutorizada(const std::string& chave, const std::string& numero, const std::string& serie) {
    std::lock_guard lock(dados_);
    Documento d;
    d.id = d.chave = chave;
    d.numero = numero;
    d.serie = serie;
    d.situacao = "AUTORIZADA";
    d.cstat = "100";
    d.motivo = "Autorizado o uso da NF-e";
    d.protocolo = "1502600000" + chave.substr(chave.size() > 5 ? chave.size() - 5 : 0);
    d.dataAutorizacao = "18/12/2026 09:05:00";
    documentos_.push_back(d);
}

void EDocFake::SetFalhaCancelamento(const std::string& chave, std::string mensagem) {
    std::lock_guard lock(dados_);
    if (mensagem.empty()) falhasCancelamento_.erase(chave);
    else falhasCancelamento_[chave] = std::move(mensagem);
}

void EDocFake::SetCancelamentoIgnorado(const std::string& chave) {
    std::lock_guard lock(dados_);
    cancelamentosIgnorados_.push_back(chave);
}

void EDocFake::SetRespostaInutilizacao(RespostaInutilizacao resposta) {
    std::lock_guard lock(dados_);
    respostaInutilizacao_ = resposta;
}

std::vector<EDocFake::Cancelamento> EDocFake::Cancelamentos() const {
    std::lock_guard lock(dados_);
    return cancelamentos_;
}

std::vector<EDocFake::Inutilizacao> EDocFake::Inutilizacoes() const {
    std::lock_guard lock(dados_);
    return inutilizacoes_;
}

std::vector<std::map<std::string, std::string>> EDocFake::ExportacoesNFSe() const {
    std::lock_guard lock(dados_);
    return exportacoesNFSe_;
}

std::vector<std::string> EDocFake::XmlsServidos() const {
    std::lock_guard lock(dados_);
    return xmlsServidos_;
}

std::optional<ScriptedReply> EDocFake::AnswerCancelamento(const RecordedRequest& request) {
    using namespace edoc_fake_cancelamento;
    if (request.method == "GET" && request.path.rfind(kXmls, 0) == 0) {
        std::lock_guard lock(dados_);
        const std::string nome = request.path.substr(kXmls.size());
        xmlsServidos_.push_back(nome);
        return Texto("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CompNfse><Numero>" + SoDigitos(nome) +
                     "</Numero><Discriminacao>Serviço de desossa</Discriminacao></CompNfse>");
    }
    static const char* caminhos[] = {"nfe/cancela", "nfse/cancela", "nfe/inutiliza", "nfse/inutiliza", "nfe/email",
                                     "nfse/exportaxml"};
    if (request.method != "POST" || request.path.rfind(kRaiz, 0) != 0) return std::nullopt;
    const std::string acao = request.path.substr(kRaiz.size());
    if (std::find(std::begin(caminhos), std::end(caminhos), acao) == std::end(caminhos)) return std::nullopt;
    if (!Autenticado(request))
        return Texto(Erro("EspdManNFeException", "Acesso negado: empresa, grupo, usuário ou senha inválidos"));
    std::lock_guard lock(dados_);
    if (acao == "nfe/cancela") return CancelaNFe(request);
    if (acao == "nfe/inutiliza" || acao == "nfse/inutiliza") return Inutiliza(request, acao.substr(0, acao.find('/')));
    if (acao == "nfse/cancela") {
        auto f = FormFields(request.body);
        cancelamentos_.push_back({"nfse", "", "", f["CNPJ"], f["Grupo"], f["NomeCidade"], f["SerieRPS"], f["NumRPS"],
                                  f["IDIntegracao"]});
        return Texto("OK" + d_ + "CANCELADA" + d_ + "NFS-e " + f["NumRPS"] + " cancelada na prefeitura");
    }
    if (acao == "nfe/email") {
        auto f = CamposPorLinha(request.body);
        emails_.push_back({"nfe", f["EmailDestinatario"], f["ChaveNota"], f["Assunto"], f["Texto"], f["AnexaPDF"]});
        return Texto("Email enviado com sucesso");
    }
    auto f = CamposPorLinha(request.body);
    exportacoesNFSe_.push_back(f);
    return Texto(BaseUrl() + kXmls + SoDigitos(f["NInicial"]) + ".xml");
}

ScriptedReply EDocFake::CancelaNFe(const RecordedRequest& request) {
    using namespace edoc_fake_cancelamento;
    auto f = FormFields(request.body);
    const std::string chave = f["ChaveNota"];
    cancelamentos_.push_back({"nfe", chave, f["Justificativa"], f["CNPJ"], f["Grupo"], "", "", "", ""});
    if (auto falha = falhasCancelamento_.find(chave); falha != falhasCancelamento_.end())
        return Texto(Erro("EspdManNFeException", falha->second));
    Documento* d = Acha(chave);
    if (!d) return Texto(Erro("EspdManNFeHandleNotFoundException", "Documento não encontrado: " + chave));
    if (d->situacao != "AUTORIZADA" && d->situacao != "CANCELADA")
        return Texto(Erro("EspdManNFeException", "Documento não autorizado: " + chave));
    if (std::find(cancelamentosIgnorados_.begin(), cancelamentosIgnorados_.end(), chave) != cancelamentosIgnorados_.end())
        return Texto("OK" + d_ + "135" + d_ + "Evento em processamento");
    if (d->situacao != "CANCELADA") {
        d->situacao = "CANCELADA";
        d->cstat = "135";
        d->motivo = "Evento registrado e vinculado a NF-e";
        const std::string sequencia = std::to_string(++protocolosCancelamento_);
        d->protocoloCancelamento = "1352600009" + std::string(5 - sequencia.size(), '0') + sequencia;
        d->dataCancelamento = "20/12/2026 11:30:00";
    }
    return Texto("OK" + d_ + "135" + d_ + "Cancelamento homologado: protocolo " + d->protocoloCancelamento);
}

ScriptedReply EDocFake::Inutiliza(const RecordedRequest& request, const std::string& tipo) {
    using namespace edoc_fake_cancelamento;
    auto f = FormFields(request.body);
    Inutilizacao i{tipo,       f["Grupo"], f["CNPJ"],          f["Ano"], f["Serie"], f["NFIni"], f["NFFin"],
                   f["Justificativa"], Recorded(request).Header("Cookie")};
    inutilizacoes_.push_back(i);
    const std::string protocolo = "1502600007" + std::string(5 - std::to_string(inutilizacoes_.size()).size(), '0') +
                                  std::to_string(inutilizacoes_.size());
    switch (respostaInutilizacao_) {
    case RespostaInutilizacao::Homologada:
        return Texto(protocolo + "|102|Inutilizacao de numero homologado");
    case RespostaInutilizacao::HomologadaComExcecao:
        return Texto("EXCEPTION,EspdManNFeException," + protocolo + "|102|falha ao gravar o evento");
    case RespostaInutilizacao::Rejeitada:
        return Texto(protocolo + "|241|Rejeicao: Um numero da faixa ja foi utilizado");
    case RespostaInutilizacao::Excecao:
        break;
    }
    return Texto("EXCEPTION,EspdManNFeException,Serie " + i.serie + " sem certificado configurado");
}

}  // namespace fakes
