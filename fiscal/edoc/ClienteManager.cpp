#include "fiscal/edoc/ClienteManager.h"

#include <cctype>
#include <fstream>

#include "framework/Instalacao.h"
#include "platform/core/Errors.h"
#include "platform/core/StringList.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/os/Os.h"

namespace edoc {

namespace cliente_manager {

using core::text::UpperCase;

bool Contem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

// The text before the next delimiter, the reply cut after it; none: empty and nothing cut.
std::string Proximo(std::string& resto, const std::string& d) {
    const auto p = resto.find(d);
    if (p == std::string::npos) return {};
    std::string campo = resto.substr(0, p);
    resto.erase(0, p + d.size());
    return campo;
}

// As Proximo, but without a delimiter the whole rest is the field.
std::string ProximoOuResto(std::string& resto, const std::string& d) {
    const auto p = resto.find(d);
    std::string campo = resto.substr(0, p);
    resto = p == std::string::npos ? std::string() : resto.substr(p + d.size());
    return campo;
}

std::string MapearSituacao(const std::string& situacao, const std::string& descricaoRetorno, bool epec) {
    const std::string palavra = UpperCase(situacao);
    if (palavra == "ENCERRADA") return "E";
    if (palavra == "AUTORIZADA") return "A";
    if (palavra == "CANCELADA") return "C";
    if (palavra == "DENEGADA") return "G";
    if (palavra == "REJEITADA" || palavra == "INUTILIZADA") {
        if (Contem(UpperCase(descricaoRetorno), "AUTORIZADO") || epec) return palavra == "REJEITADA" ? "P" : situacao;
        return "D";
    }
    return situacao;
}

std::string DecodificarResposta(const net::HttpResponse& resposta) {
    const std::string tipo = core::text::LowerCase(resposta.Header("Content-Type"));
    if (Contem(tipo, "iso-8859-1") || Contem(tipo, "windows-1252") || Contem(tipo, "latin1"))
        return core::text::FromAnsi(resposta.Body);
    return resposta.Body;
}

int LerTempoLimite() {
    std::string valor = os::GetEnv("ORVEX_EDOC_TIMEOUT_MS");
    if (valor.empty()) {
        std::ifstream in(PastaPrograma() + "orvex.conf");
        std::string linha;
        while (in && std::getline(in, linha)) {
            const auto eq = linha.find('=');
            if (eq != std::string::npos && core::text::Trim(linha.substr(0, eq)) == "edoc_timeout_ms")
                valor = core::text::Trim(linha.substr(eq + 1));
        }
    }
    int64_t ms = 0;
    return core::text::TryStrToInt(valor, ms) && ms > 0 ? static_cast<int>(ms) : 30000;
}

}  // namespace cliente_manager


std::string EncodeURLText(const std::string& texto) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : texto) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '*') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool validaExceptionSemRetornarExcecao(const std::string& retorno) { return cliente_manager::Contem(cliente_manager::UpperCase(retorno), "EXCEPTION"); }

void validaException(const std::string& retorno, const std::string& delimitador) {
    if (!validaExceptionSemRetornarExcecao(retorno)) return;
    std::string resto = retorno;
    if (const auto p = resto.find(delimitador); p != std::string::npos && !delimitador.empty())
        resto.erase(0, p + delimitador.size());
    const std::string classe = delimitador.empty() ? std::string() : cliente_manager::Proximo(resto, delimitador);
    throw core::Exception(classe + " " + resto);
}

std::string obterXmlProcessado(const std::string& texto, bool cte) {
    std::string xml = texto.size() > 9 ? texto.substr(9) : std::string();
    const std::string fecho = cte ? "</cteProc>" : "</nfeProc>";
    if (const auto p = xml.find(fecho); p != std::string::npos) xml.erase(p + fecho.size());
    return xml;
}

void lerRetornoManager(const std::string& retorno, TRetornoManager& r, double idDocumento,
                       const ContextoRetorno& contexto) {
    r = TRetornoManager{};
    r.id_documento = idDocumento;
    const std::string& d = contexto.delimitador;
    try {
        if (d.empty()) throw core::Exception("Delimitador não configurado!");
        const bool epecTexto = cliente_manager::Contem(retorno, " EPEC ");
        std::string resto = retorno;
        // a reply of one line still ends with its line break, which is no field's
        while (!resto.empty() && (resto.back() == '\r' || resto.back() == '\n')) resto.pop_back();
        r.protocolo = cliente_manager::Proximo(resto, d);
        r.chaveAcesso = cliente_manager::Proximo(resto, d);
        if (!r.chaveAcesso.empty()) r.digitoChaveAcesso = r.chaveAcesso.substr(r.chaveAcesso.size() - 1);
        if (r.chaveAcesso.size() >= 35) r.formaEmissao = r.chaveAcesso.substr(34, 1);
        if (r.chaveAcesso.size() >= 22) r.modeloDocumento = r.chaveAcesso.substr(20, 2);
        r.EPEC = r.modeloDocumento == "55" && (epecTexto || r.formaEmissao == "4");
        for (std::string* campo : {&r.codigoRetorno, &r.descricaoRetorno, &r.situacao, &r.eMailEnviado,
                                   &r.destinatariosEmail, &r.dataCancelamento, &r.dataAutorizacao, &r.numero_documento})
            *campo = cliente_manager::Proximo(resto, d);
        r.serie_documento = cliente_manager::ProximoOuResto(resto, d);
        r.protocoloCancelamento = cliente_manager::ProximoOuResto(resto, d);
        if (contexto.modoMDFe) {
            r.dataEncerramento = cliente_manager::ProximoOuResto(resto, d);
            r.protocoloEncerramento = cliente_manager::ProximoOuResto(resto, d);
        } else if (!core::text::Trim(resto).empty()) {
            r.xmlDestinatario = obterXmlProcessado(resto, contexto.modoCTe);
        }
        r.situacao = cliente_manager::MapearSituacao(r.situacao, r.descricaoRetorno, r.EPEC);
        const std::string descricao = cliente_manager::UpperCase(r.descricaoRetorno);
        for (const char* emAndamento : {"INDEVIDO", "EXISTE CT-E JA AUTORIZADO", "LOTE EM PROCESSAMENTO", "DUPLICIDADE"})
            if (cliente_manager::Contem(descricao, emAndamento)) {
                r.situacao = "P";
                break;
            }
        if (!r.situacao.empty()) {
            if (contexto.modoNFSe) r.descricaoSituacao = r.situacao;
            else if (contexto.descricaoSituacao) r.descricaoSituacao = contexto.descricaoSituacao(r.situacao);
        }
    } catch (const std::exception& e) {
        throw core::Exception("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r" +
                              std::string(e.what()));
    }
}

namespace cliente_manager {

bool RegistrouContingencia(const std::string& modo, const std::string& retorno) {
    const std::string t = UpperCase(retorno);
    if (modo == "FS-DA") return Contem(t, "REGISTRADA") && Contem(t, "999");
    if (modo == "CONTINGENCIA") return Contem(t, "REGISTRADA");
    if (modo == "DPEC") return Contem(t, "DPEC") && Contem(t, "124") && Contem(t, "RECEBIDO");
    if (modo == "EPEC") return Contem(t, "EPEC") && Contem(t, "124") && (Contem(t, "RECEBIDO") || Contem(t, "ENVIAD"));
    return false;
}

void CopiarLido(const TRetornoManager& lido, TRetornoManager& r) {
    r.protocolo = lido.protocolo;
    r.chaveAcesso = lido.chaveAcesso;
    r.digitoChaveAcesso = lido.digitoChaveAcesso;
    r.codigoRetorno = lido.codigoRetorno;
    r.descricaoRetorno = lido.descricaoRetorno;
    r.situacao = lido.situacao;
    r.descricaoSituacao = lido.descricaoSituacao;
    r.eMailEnviado = lido.eMailEnviado;
    r.destinatariosEmail = lido.destinatariosEmail;
    r.descricaoFormaEmissao = lido.descricaoFormaEmissao;
    r.dataCancelamento = lido.dataCancelamento;
    r.dataAutorizacao = lido.dataAutorizacao;
    r.serie_documento = lido.serie_documento;
    r.numero_documento = lido.numero_documento;
    r.xmlDestinatario = lido.xmlDestinatario;
    r.EPEC = lido.EPEC;
}

}  // namespace cliente_manager

void obterRetornoManager(int idDocumento, const std::string& chave, TRetornoManager& r, bool consultar,
                         const std::string& descricaoFormaEmissao, const std::string& retorno,
                         const ContextoRetorno& contexto, const ConsultaFacade& consultarFacade) {
    r = TRetornoManager{};
    r.id_documento = idDocumento;
    TRetornoManager lido;
    try {
        const bool registrada = cliente_manager::RegistrouContingencia(descricaoFormaEmissao, retorno);
        try {
            if (consultar) {
                if (!consultarFacade) throw core::Exception("Consulta do documento indisponível");
                consultarFacade(chave, lido, idDocumento);
            } else {
                lerRetornoManager(retorno, lido, idDocumento, contexto);
            }
        } catch (...) {
            cliente_manager::CopiarLido(lido, r);
            throw;
        }
        cliente_manager::CopiarLido(lido, r);
        if (r.EPEC && r.codigoRetorno == "468")
            r.descricaoRetorno += "\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a "
                                  "Trasmissão da NFe Novamente.";
        if (registrada) {
            const bool dpecOuEpec = descricaoFormaEmissao == "DPEC" || descricaoFormaEmissao == "EPEC";
            r.codigoRetorno = dpecOuEpec ? "124" : "999";
            r.situacao = "P";
            r.descricaoSituacao = "Processamento";
            r.descricaoRetorno = descricaoFormaEmissao == "CONTINGENCIA"
                                     ? std::string("MDFe emitido em Contingência")
                                     : "NFe emitida em Contingência " + descricaoFormaEmissao;
            r.descricaoFormaEmissao = descricaoFormaEmissao;
        }
    } catch (const std::exception& e) {
        throw core::Exception("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r" +
                              std::string(e.what()));
    }
}

LinhaLog linhaRetornoManager(const TRetornoManager& r, const std::string& tipoDocumento) {
    const std::string& s = r.situacao;
    const std::string& modo = r.descricaoFormaEmissao;
    const std::string inicio = tipoDocumento + ": " + r.numero_documento + " : ";
    const bool contingencia = modo == "FS-DA" || modo == "DPEC" || modo == "SCAN" || modo == "EPEC";
    if ((s == "P" && contingencia) || s == "C") return {inicio + r.descricaoRetorno, TCorLogEDoc::Verde};
    if (s == "A") return {inicio + r.descricaoRetorno, TCorLogEDoc::Verde};
    const std::string texto = inicio + "Código " + core::text::Trim(r.codigoRetorno) + "  " + r.descricaoRetorno;
    if (s == "P" || s == "D" || s == "G") return {texto, TCorLogEDoc::Vermelho};
    return {texto, TCorLogEDoc::Preto};
}

std::function<std::string(const std::string&)> descricaoSituacaoDoBanco(const std::string& nomeBanco) {
    return [nomeBanco](const std::string& situacao) {
        db::Query q;
        q.SetDatabaseName(nomeBanco);
        q.SQL().SetText("SELECT substr(ORVEX_NFE.descricao_situacao(:situacao),1,100) DESCRICAO FROM DUAL");
        q.ParamByName("situacao").SetAsString(situacao);
        q.Open();
        return q.IsEmpty() ? std::string() : q.Fields(0).AsString();
    };
}

std::string lerNumeroAutomatico(const std::string& resposta) {
    core::StringList linhas;
    linhas.SetText(resposta);
    for (const auto& linha : linhas) {
        const auto eq = linha.find('=');
        if (eq != std::string::npos && core::text::Trim(linha.substr(0, eq)) == "NumeroAutomatico")
            return core::text::Trim(linha.substr(eq + 1));
    }
    return {};
}

std::string consultaLote(const std::string& numeroLote) {
    return "Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,"
           "nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=" +
           numeroLote;
}

std::string consultaPorChave(const std::string& chave) {
    return "limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,numero,"
           "serie,nprotcanc&Filtro=chave=" +
           chave;
}

std::string consultaXmlCancelamento(const std::string& chave) {
    return "limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=" + chave;
}

std::string mascararSenha(const std::string& texto) {
    std::string out = texto;
    for (size_t p = out.find("senha="); p != std::string::npos; p = out.find("senha=", p)) {
        p += 6;
        size_t fim = p;
        while (fim < out.size() && out[fim] != ';' && out[fim] != '&' && out[fim] != '\r' && out[fim] != '\n') ++fim;
        out.replace(p, fim - p, "***");
    }
    return out;
}

int tempoLimiteManagerMs() {
    static const int ms = cliente_manager::LerTempoLimite();
    return ms;
}

ClienteManager::ClienteManager() : http_(std::make_unique<net::HttpClient>()) {
    http_->SetTimeout(tempoLimiteManagerMs());
    http_->SetHeader("Accept", "*/*");
    http_->SetHeader("Content-Language", "pt-br");
}

ClienteManager::~ClienteManager() = default;

int ClienteManager::tempoLimite() const { return http_->Timeout(); }

void ClienteManager::limpar() {
    ServerURL.clear();
    delimitador.clear();
    cookie_.clear();
    http_->RemoveHeader("Cookie");
}

std::string ClienteManager::setarParametrosEDoc(const db::DataSet& parametros, const std::optional<std::string>& cnpj) {
    struct Exigido {
        const char* coluna;
        const char* mensagem;
    };
    static const Exigido exigidos[] = {
        {"edoc_host", "Atenção! Host não configurado!"},         {"edoc_porta", "Atenção! Porta não configurada!"},
        {"edoc_grupo", "Atenção! Grupo não configurado!"},       {"edoc_usuario", "Atenção! Usuario não configurado!"},
        {"edoc_senha", "Atenção! Senha não configurada!"},       {"edoc_delimitador", "Atenção! Delimitador não configurado!"},
    };
    try {
        if (!parametros.Active() || parametros.IsEmpty()) throw core::Exception("Parâmetros do eDoc não encontrados!");
        for (const auto& e : exigidos)
            if (parametros.FieldByName(e.coluna).IsNull()) throw core::Exception(e.mensagem);
        auto valor = [&](const char* coluna) { return parametros.FieldByName(coluna).AsString(); };
        const std::string cnpjEnviado = cnpj ? *cnpj : valor("cnpj");
        ServerURL = "http://" + valor("edoc_host") + ":" + valor("edoc_porta");
        cookie_ = "ManagerAPIWeb=cnpj=" + cnpjEnviado + "&grupo=" + valor("edoc_grupo") + "&usuario=" +
                  valor("edoc_usuario") + "&senha=" + valor("edoc_senha") + ";";
        http_->SetHeader("Cookie", cookie_);
        delimitador = valor("edoc_delimitador");
        return {};
    } catch (const std::exception& e) {
        // a half-set client would send the next request to the previous company's server
        limpar();
        return "Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r" +
               mascararSenha(e.what());
    }
}

namespace cliente_manager {

std::string Exige(const net::HttpResponse& resposta, const std::string& caminho) {
    if (!resposta.Ok())
        throw core::Exception("HTTP " + std::to_string(resposta.StatusCode) + " " + resposta.StatusText + " em " + caminho);
    return DecodificarResposta(resposta);
}

}  // namespace cliente_manager

std::string ClienteManager::Get(const std::string& caminho, const std::string& consulta) {
    if (!configurado()) throw core::Exception("Manager eDoc não configurado: " + caminho);
    const std::string url = ServerURL + caminho + (consulta.empty() ? "" : "?" + consulta);
    return cliente_manager::Exige(http_->Request("GET", url), caminho);
}

std::string ClienteManager::Post(const std::string& caminho, const Campos& campos) {
    if (!configurado()) throw core::Exception("Manager eDoc não configurado: " + caminho);
    std::string corpo;
    for (const auto& [nome, valor] : campos) corpo += (corpo.empty() ? "" : "&") + nome + "=" + EncodeURLText(valor);
    return cliente_manager::Exige(http_->Request("POST", ServerURL + caminho, corpo, "application/x-www-form-urlencoded"), caminho);
}

std::string ClienteManager::PostTextoCodificado(const std::string& caminho, const Campos& campos) {
    if (!configurado()) throw core::Exception("Manager eDoc não configurado: " + caminho);
    std::string linhas;
    for (const auto& [nome, valor] : campos) linhas += nome + "=" + valor + "\r\n";
    return cliente_manager::Exige(
        http_->Request("POST", ServerURL + caminho, EncodeURLText(linhas), "application/x-www-form-urlencoded"), caminho);
}

void ClienteManager::baixarArquivo(const std::string& endereco, const std::string& destino) {
    if (!configurado()) throw core::Exception("Manager eDoc não configurado: " + endereco);
    const std::string origem = ServerURL + "/";
    const std::string alvo = core::text::Trim(endereco);
    if (alvo.size() <= origem.size() || core::text::LowerCase(alvo.substr(0, origem.size())) != core::text::LowerCase(origem))
        throw core::Exception("Endereço de arquivo fora do Manager eDoc: " + alvo);
    const net::HttpResponse resposta = http_->Download(alvo, destino);
    if (!resposta.Ok())
        throw core::Exception("HTTP " + std::to_string(resposta.StatusCode) + " " + resposta.StatusText + " em " + alvo);
}

void ClienteManager::definir(const std::string& url, const std::string& cookie, const std::string& delimitadorRespostas) {
    ServerURL = url;
    cookie_ = cookie;
    delimitador = delimitadorRespostas;
    http_->SetHeader("Cookie", cookie_);
}

void ClienteManager::definirCabecalho(const std::string& nome, const std::string& valor) { http_->SetHeader(nome, valor); }

std::string ClienteManager::PostCorpo(const std::string& caminho, const std::string& corpo, const std::string& tipo) {
    if (!configurado()) throw core::Exception("Manager eDoc não configurado: " + caminho);
    return cliente_manager::Exige(http_->Request("POST", ServerURL + caminho, corpo, tipo), caminho);
}

std::string ClienteManager::enviarLote(const std::string& textoLote) {
    return Post("/ManagerAPIWeb/nfe/envia", {{"arquivo", textoLote}});
}

std::string ClienteManager::consultarLote(const std::string& numeroLote) {
    return Get("/ManagerAPIWeb/nfe/consulta", consultaLote(numeroLote));
}

void ClienteManager::consultarNFePorChave(const std::string& chave, TRetornoManager& r, double idDocumento,
                                          const ContextoRetorno& contexto) {
    lerRetornoManager(Get("/ManagerAPIWeb/nfe/consulta", consultaPorChave(chave)), r, idDocumento, contexto);
}

std::string ClienteManager::consultarXmlCancelamento(const std::string& chave) {
    return Get("/ManagerAPIWeb/nfe/consulta", consultaXmlCancelamento(chave));
}

std::string ClienteManager::resolver(const std::string& chave) {
    return Post("/ManagerAPIWeb/nfe/resolve", {{"chaveNota", chave}});
}

std::string ClienteManager::descartar(const std::string& chave) {
    return Post("/ManagerAPIWeb/nfe/descarta", {{"chaveNota", chave}});
}

std::string ClienteManager::status() { return Get("/ManagerAPIWeb/nfe/status"); }

std::string ClienteManager::alterarModo(const std::string& modo) { return Get("/ManagerAPIWeb/nfe/modo", "Modo=" + modo); }

std::string ClienteManager::xml(const std::string& chave) { return Get("/ManagerAPIWeb/nfe/xml", "ChaveNota=" + chave); }

// Only the kinds the server numbers have a path: any other kind is answered empty, unasked.
std::string ClienteManager::numeroAutomatico(const std::string& tipo) {
    if (tipo != "NFCE" && tipo != "NFE" && tipo != "CTE" && tipo != "MDFE") return "";
    return lerNumeroAutomatico(Get("/ManagerAPIWeb/" + core::text::LowerCase(tipo) + "/modo", "GetConfig=1"));
}

}  // namespace edoc
