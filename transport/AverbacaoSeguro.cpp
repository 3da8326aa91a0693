#include "transport/AverbacaoSeguro.h"

#include <fstream>
#include <optional>

#include "UnidadesTransporte.h"
#include "framework/Consultas.h"
#include "framework/Instalacao.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Soap.h"
#include "platform/net/SoapUnit.h"
#include "platform/net/Xml.h"
#include "platform/os/Os.h"

namespace transporte {

namespace {

using namespace net::soap;

const char* const kInterface = "ATMWebSvrPortType";

std::optional<std::string>& EnderecoAtual() {
    static std::optional<std::string> endereco;
    return endereco;
}

// A loopback port where nothing listens: a development installation registers nothing.
std::string CarregaEndereco() {
    std::string endereco = "http://127.0.0.1:9/ATMWebSvr";
    std::ifstream in(PastaPrograma() + "orvex.conf");
    std::string linha;
    while (in && std::getline(in, linha)) {
        const auto eq = linha.find('=');
        if (eq == std::string::npos) continue;
        const auto valor = core::text::Trim(linha.substr(eq + 1));
        if (core::text::Trim(linha.substr(0, eq)) == "seguradora_url" && !valor.empty()) endereco = valor;
    }
    if (auto v = os::GetEnv("ORVEX_SEGURADORA_URL"); !v.empty()) endereco = v;
    return endereco;
}

class ProxyAverbacao : public ATMWebSvrPortType {
public:
    ProxyAverbacao(const std::string& url, net::HttpClient* http)
        : cliente_(ModuleRegistries().invocation, ModuleRegistries().types, kInterface), http_(http) {
        cliente_.SetURL(url);
        if (!http_) {
            proprio_ = std::make_unique<net::HttpClient>();
            http_ = proprio_.get();
        }
    }
    std::string averbaCTe20(const std::string& usuario, const std::string& senha, const std::string& codatm,
                            const std::string& xmlCTe) override {
        Value a = Value::Str(usuario), b = Value::Str(senha), c = Value::Str(codatm), d = Value::Str(xmlCTe);
        return cliente_.Invoke(*http_, "averbaCTe20", {&a, &b, &c, &d}).text;
    }

private:
    SoapClient cliente_;
    net::HttpClient* http_;
    std::unique_ptr<net::HttpClient> proprio_;
};

// Element lookups by their exact names; a missing element reads as an empty text.
const net::XmlNode* Filho(const net::XmlNode* no, const std::string& nome) {
    if (!no) return nullptr;
    for (const auto& c : no->children)
        if (c.name == nome) return &c;
    return nullptr;
}

std::string TextoEm(const net::XmlNode* no, std::initializer_list<const char*> caminho) {
    for (const char* nome : caminho) no = Filho(no, nome);
    return no ? no->text : std::string();
}

void LeDocumento(const net::XmlNode* tipo, TXMLAverbacao& r) {
    r.NumDoc = TextoEm(tipo, {"NUMDOC"});
    r.SerieDoc = TextoEm(tipo, {"SERIEDOC"});
    r.FilialDoc = TextoEm(tipo, {"FILIALDOC"});
    r.CNPJEmissor = TextoEm(tipo, {"CNPJEMISSOR"});
}

void LeProtocolo(const net::XmlNode* pai, TXMLAverbacao& r) {
    r.DataAverbacao = TextoEm(pai, {"PROTOCOLO", "DATA"});
    r.HoraAverbacao = TextoEm(pai, {"PROTOCOLO", "HORA"});
    r.ProtocoloAverbacao = TextoEm(pai, {"PROTOCOLO", "PROTOCOLONUMERO"});
}

// The insurer's password never leaves in a text the system shows or keeps, even when the
// insurer echoes it.
std::string SemSenha(std::string texto, const std::string& senha) {
    if (senha.empty()) return texto;
    for (size_t p = texto.find(senha); p != std::string::npos; p = texto.find(senha, p + 4))
        texto.replace(p, senha.size(), "****");
    return texto;
}

}  // namespace

std::string EnderecoServicoAverbacao() {
    if (!EnderecoAtual()) EnderecoAtual() = CarregaEndereco();
    return *EnderecoAtual();
}

void DefineEnderecoServicoAverbacao(const std::string& endereco) { EnderecoAtual() = endereco; }

std::unique_ptr<ATMWebSvrPortType> obterServicoAverbacao(bool useWSDL, const std::string& address,
                                                         net::HttpClient* http) {
    // The unit registers on its first use; the description (WSDL) is not read.
    (void)useWSDL;
    if (!ModuleRegistries().invocation.IsRegistered(kInterface)) SoapUnit_U_AverbacaoSeguroATM().Initialization();
    return std::make_unique<ProxyAverbacao>(address.empty() ? EnderecoServicoAverbacao() : address, http);
}

void lerEnvioAverbacao(TEnvioAverbacao& dados, double idCte) {
    dados = TEnvioAverbacao{};
    auto q = notas::AbreConsulta(
        "SELECT C.ARQUIVO_CTE, C.XML_CANCELAMENTO, S.UTILIZA_WEB_SERVICE, S.CODIGO_ATM,"
        "       S.USUARIO_WEB_SERVICE, S.SENHA_WEB_SERVICE"
        "  FROM ORVEX_FIS.CTE C, ORVEX_FIS.CTE_SEGURO CS, ORVEX_FIS.SEGURADORA S"
        " WHERE CS.ID_CTE = C.ID_CTE"
        "   AND S.ID_SEGURADORA = CS.ID_SEGURADORA"
        "   AND C.TIPO_CTE = 0"
        "   AND CS.RESPONSAVEL_SEGURO = 4"
        "   AND NVL(CS.SITUACAO_AVERBACAO, 'P') <> 'C'"
        "   AND C.ID_CTE = :ID_CTE",
        {{"ID_CTE", core::Variant(idCte)}});
    if (q->IsEmpty()) return;
    auto texto = [&](const char* campo) { return q->FieldByName(campo).AsString(); };
    dados.utilizaWebService = !q->FieldByName("UTILIZA_WEB_SERVICE").IsNull() &&
                              q->FieldByName("UTILIZA_WEB_SERVICE").AsFloat() == 1;
    dados.usuario = texto("USUARIO_WEB_SERVICE");
    dados.senha = texto("SENHA_WEB_SERVICE");
    dados.codAtm = texto("CODIGO_ATM");
    dados.xmlCte = texto("ARQUIVO_CTE");
    dados.xmlCteCancel = texto("XML_CANCELAMENTO");
    dados.retorno = dados.utilizaWebService ? 1 : 0;
}

void lerRetornoAverbacao(const std::string& resposta, TXMLAverbacao& r) {
    r = TXMLAverbacao{};
    const std::string maiusculo = core::text::UpperCase(resposta);
    const char* tipo = maiusculo.find("<AVERBADO>") != std::string::npos ? "AVERBADO"
                       : maiusculo.find("<TESTE>") != std::string::npos  ? "TESTE"
                                                                         : "ERRO";
    r.XML = resposta;
    const net::XmlNode documento = net::ParseXml(resposta);
    const net::XmlNode* no = Filho(&documento, tipo);
    if (!no) throw core::Exception(std::string("Retorno da averbação sem o elemento ") + tipo);
    LeDocumento(no, r);
    if (std::string(tipo) != "ERRO") {
        LeProtocolo(no, r);
        r.tipoRetorno = std::string(tipo) == "AVERBADO" ? TTipoRetorno::trAverbado : TTipoRetorno::trTeste;
        return;
    }
    const net::XmlNode* erro = Filho(no, "ERRODETALHE");
    r.CodigoErro = TextoEm(erro, {"CODIGO"});
    r.ValorEnviado = TextoEm(erro, {"VALORENVIADO"});
    r.ValorEsperado = TextoEm(erro, {"VALORESPERADO"});
    r.Limite = TextoEm(erro, {"LIMITE"});
    r.DescCompletaErro = TextoEm(erro, {"DESCCOMPLETA"});
    r.tipoRetorno = TTipoRetorno::trErroAverbacao;
    // 001: the insurer holds the registration already; its protocol stands.
    if (r.CodigoErro == "001") {
        LeProtocolo(erro, r);
        r.tipoRetorno = TTipoRetorno::trAverbado;
    }
}

void averbarSeguroATM(bool cancelar, TXMLAverbacao& resultado, double idCte) {
    resultado = TXMLAverbacao{};
    TEnvioAverbacao dados;
    lerEnvioAverbacao(dados, idCte);
    if (!dados.utilizaWebService) {
        resultado.tipoRetorno =
            dados.retorno == -1 ? TTipoRetorno::trNaoPossuiSeguradora : TTipoRetorno::trNaoUtilizaWebService;
        return;
    }
    std::string resposta;
    try {
        auto servico = obterServicoAverbacao(false, "");
        resposta = servico->averbaCTe20(dados.usuario, dados.senha, dados.codAtm,
                                        cancelar ? dados.xmlCteCancel : dados.xmlCte);
    } catch (const std::exception& e) {
        throw core::Exception(SemSenha(e.what(), dados.senha));
    }
    lerRetornoAverbacao(SemSenha(resposta, dados.senha), resultado);
}

}  // namespace transporte
