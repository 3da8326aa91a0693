// A point-of-sale coupon sent to the e-document server as NFC-e (or NF-e), re-sent, resolved and
// discarded; the server's answers read back into the coupon row with its operation log.
#include <string>
#include <vector>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/CupomLog.h"
#include "fiscal/edoc/SAT.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/EstadoModulo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace edoc::cupom_envio {

namespace text = core::text;

const char* const kCampos =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,"
    "xmldestinatario";

bool ContemCupom(const std::string& texto, const std::string& trecho) {
    return text::UpperCase(texto).find(text::UpperCase(trecho)) != std::string::npos;
}

struct CupomPDV {
    std::string situacao, chave, numero, usuario, tipoEmissao, ignorado;
    core::Variant dataAutorizacao, dataEmissao, transmitido;
    bool existe = false;
};

CupomPDV LerCupomPDV(const std::string& banco, double id) {
    db::Query q;
    q.SetDatabaseName(banco);
    q.SQL().SetText(
        "SELECT SITUACAO, CHAVE_ACESSO, NUMERO_CUPOM, CRIACAO_USER, TIPO_EMISSAO_NFCE, SITUACAO_CUPOM_IGNORADO,"
        " DATA_AUTORIZACAO, DATA_EMISSAO, ID_TRANSMITIDO FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM");
    q.ParamByName("ID_CUPOM").SetAsFloat(id);
    q.Open();
    CupomPDV c;
    if (q.IsEmpty()) return c;
    auto s = [&](const char* n) { return q.FieldByName(n).IsNull() ? std::string() : q.FieldByName(n).AsString(); };
    c.existe = true;
    c.situacao = s("SITUACAO");
    c.chave = s("CHAVE_ACESSO");
    c.numero = s("NUMERO_CUPOM");
    c.usuario = s("CRIACAO_USER");
    c.tipoEmissao = s("TIPO_EMISSAO_NFCE");
    c.ignorado = s("SITUACAO_CUPOM_IGNORADO");
    c.dataAutorizacao = q.FieldByName("DATA_AUTORIZACAO").Value();
    c.dataEmissao = q.FieldByName("DATA_EMISSAO").Value();
    c.transmitido = q.FieldByName("ID_TRANSMITIDO").Value();
    return c;
}

// One statement over the point-of-sale connection, committed at once unless the caller holds
// a transaction open.
void ExecutaPDV(db::Database& pdv, const std::string& sql, const std::vector<std::pair<std::string, core::Variant>>& binds,
             bool confirma = true) {
    db::Query q;
    q.SetDatabaseName(pdv.DatabaseName());
    q.SQL().SetText(sql);
    for (const auto& [n, v] : binds) q.ParamByName(n).SetValue(v);
    const bool propria = confirma && !pdv.InTransaction();
    if (propria) pdv.StartTransaction();
    try {
        q.ExecSQL();
        if (propria) pdv.Commit();
    } catch (...) {
        if (propria && pdv.InTransaction()) pdv.Rollback();
        throw;
    }
}

void SituacaoPDV(db::Database& pdv, const char* situacao, double id) {
    ExecutaPDV(pdv, "UPDATE ORVEX_PDV.CUPOM SET SITUACAO = :SITUACAO WHERE ID_CUPOM = :ID_CUPOM",
            {{"SITUACAO", core::Variant(situacao)}, {"ID_CUPOM", core::Variant(id)}});
}

}  // namespace edoc::cupom_envio

using namespace edoc::cupom_envio;

// ---- log

void TF_eDoc::RegistrarLogNFCe(const std::string& linha, ui::RichEdit* log, double id_cupom) {
    const bool grava = fOrigemEnvioNota == oePDV || fOrigemEnvioNota == oeThreadEnvio || linha == "Gravar";
    if (grava && id_cupom > 0) {
        try {
            std::string texto = log ? edoc::mascararSenha(log->Text()) : edoc::mascararSenha(linha);
            db::Database& pdv = ConexaoPDV();
            if (log && fOrigemEnvioNota == oeGerenciadoreDOC && linha == "Gravar") {
                db::Query q;
                q.SetDatabaseName(pdv.DatabaseName());
                q.SQL().SetText("SELECT LOG_OPERACAO_VENDA FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM");
                q.ParamByName("ID_CUPOM").SetAsFloat(id_cupom);
                q.Open();
                if (!q.IsEmpty() && !q.Fields(0).IsNull()) texto = q.Fields(0).AsString() + texto;
            }
            ExecutaPDV(pdv,
                    log ? "UPDATE ORVEX_PDV.CUPOM SET LOG_OPERACAO_VENDA = :LOG WHERE ID_CUPOM = :ID_CUPOM"
                        : "UPDATE ORVEX_PDV.CUPOM SET LOG_OPERACAO_ENVIO = :LOG WHERE ID_CUPOM = :ID_CUPOM",
                    {{"LOG", core::Variant(texto)}, {"ID_CUPOM", core::Variant(id_cupom)}});
        } catch (const std::exception& e) {
            throw core::Exception("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: " +
                                  std::string(e.what()));
        }
    }
    if (log && linha != "Gravar") {
        ui::TextAttributes a;
        a.color = corLogNFCe == TCorLogEDoc::Verde ? ui::clGreen
                  : corLogNFCe == TCorLogEDoc::Vermelho ? ui::clRed : ui::clBlack;
        a.bold = corLogNFCe != TCorLogEDoc::Preto;
        log->AddLine("   " + linha, a);
        ModuleApplication().ProcessMessages();
    }
}


// ---- situations

std::string TF_eDoc::descricaoSituacaoCupom(const std::string& situacao) {
    try {
        db::Query q;
        q.SetDatabaseName(ConexaoPDV().DatabaseName());
        q.SQL().SetText("SELECT SUBSTR(ORVEX_PDV.DESCRICAO_SITUACAO(:SITUACAO), 1, 100) FROM DUAL");
        q.ParamByName("SITUACAO").SetValue(core::Variant(situacao));
        q.Open();
        return q.Fields(0).IsNull() ? "" : q.Fields(0).AsString();
    } catch (const std::exception& e) {
        ui::MessageDlg("Ocorreu o seguinte erro ao buscar a situação da NFCe:" + std::string(e.what()),
                       ui::MsgDlgType::mtWarning, ui::mbOK);
        return "";
    }
}

void TF_eDoc::marcarNFCeProcessamento(double id_cupom) {
    try {
        SituacaoPDV(ConexaoPDV(), "P", id_cupom);
    } catch (const std::exception& e) {
        throw core::Exception("Problemas ao setar a situação da NFCe para Em Processamento!\r" + std::string(e.what()));
    }
}

void TF_eDoc::marcarNFCeDigitacao(double id_cupom) {
    try {
        SituacaoPDV(ConexaoPDV(), "D", id_cupom);
    } catch (const std::exception& e) {
        throw core::Exception("Problemas ao setar a situação da NFCe para Digitação\r" + std::string(e.what()));
    }
}

void TF_eDoc::marcarNFCeCancelada(const std::string& dataHora, const std::string& motivo, const std::string& usuario,
                                  double id_cupom) {
    try {
        ExecutaPDV(ConexaoPDV(),
                "BEGIN"
                " UPDATE ORVEX_PDV.CUPOM SET SITUACAO = 'C',"
                " CANCELAMENTO_DATA = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS'), CANCELAMENTO_MOTIVO = :MOTIVO,"
                " CANCELAMENTO_USER = :USUARIO, SITUACAO_WS_OFFLINE = 'P' WHERE ID_CUPOM = :ID_CUPOM;"
                " UPDATE ORVEX_PDV.CUPOM_RECEBIMENTO SET RECEBIMENTO_ENVIADO = 0 WHERE ID_CUPOM = :ID_CUPOM"
                " AND EXISTS (SELECT 1 FROM ORVEX_PDV.FORMA_PAGAMENTO WHERE ATIVO = 1 AND CODIGO_FORMA_PGTO_SEFAZ = '05');"
                " END;",
                {{"DATA", core::Variant(dataHora)},
                 {"MOTIVO", core::Variant(motivo)},
                 {"USUARIO", core::Variant(usuario)},
                 {"ID_CUPOM", core::Variant(id_cupom)}},
                false);
    } catch (const std::exception& e) {
        throw core::Exception(e.what());
    }
}

void TF_eDoc::GravarXMLRetornoSefaz(const std::string& xml, const std::string& resposta, double id_cupom) {
    try {
        ExecutaPDV(ConexaoPDV(),
                "UPDATE ORVEX_PDV.CUPOM SET XML_SEFAZ = :XML, RETORNO_SEFAZ = :RETORNO WHERE ID_CUPOM = :ID_CUPOM",
                {{"XML", core::Variant(limparCDATA(xml))},
                 {"RETORNO", core::Variant(resposta)},
                 {"ID_CUPOM", core::Variant(id_cupom)}});
    } catch (const std::exception& e) {
        throw core::Exception("Ocorreu o seguinte erro ao gravar o XML de retorno: " + std::string(e.what()));
    }
}

void TF_eDoc::TratarRejeicaoManagerNFCe(const std::string& resposta, double id_cupom) {
    if (!ContemCupom(resposta, "DATA-HORA DE EMISSAO ATRASADA") && !ContemCupom(resposta, "EspdManNFCeStandByException")) return;
    ExecutaPDV(ConexaoPDV(),
            "UPDATE ORVEX_PDV.CUPOM SET RESOLVER_CONTINGENCIA_OFFLINE = 0"
            " WHERE ID_CUPOM = :ID_CUPOM AND RESOLVER_CONTINGENCIA_OFFLINE = 1",
            {{"ID_CUPOM", core::Variant(id_cupom)}});
}

std::string TF_eDoc::limparCDATA(const std::string& xml) {
    std::string r = xml;
    if (ContemCupom(r, "<![CDATA[<")) r = r.size() > 9 ? r.substr(9) : "";
    for (const char* fim : {"\\linedelimiter]]>", "]]>"})
        if (const size_t p = r.find(fim); p != std::string::npos) r.erase(p, std::string(fim).size());
    return r;
}

void TF_eDoc::atualizarSituacaoCupom(const TRetornoManager& r, ui::RichEdit* log, TTipoEnvioNFCe tipo) {
    db::Database& pdv = ConexaoPDV();
    const std::string& s = r.situacao;
    auto autoriza = [&] {
        core::Variant data;
        core::DateTime d;
        if (!r.dataAutorizacao.empty() && core::text::TryStrToDate(r.dataAutorizacao, d))
            data = core::Variant(d);
        else
            data = core::Variant(core::Clock::Now());
        ExecutaPDV(pdv,
                "UPDATE ORVEX_PDV.CUPOM SET SITUACAO = 'A', NUMERO_PROTOCOLO = :PROTOCOLO, DATA_AUTORIZACAO = :DATA,"
                " CHAVE_ACESSO = :CHAVE WHERE ID_CUPOM = :ID_CUPOM",
                {{"PROTOCOLO", core::Variant(r.protocolo)},
                 {"DATA", data},
                 {"CHAVE", core::Variant(r.chaveAcesso)},
                 {"ID_CUPOM", core::Variant(r.id_documento)}});
    };
    if (s == "A") {
        try {
            autoriza();
        } catch (const std::exception& e) {
            throw core::Exception("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: " + std::string(e.what()));
        }
    } else if (s == "G") {
        try {
            autoriza();
            SituacaoPDV(pdv, "G", r.id_documento);
        } catch (const std::exception& e) {
            throw core::Exception("Problemas ao setar a situação da NFCe para Denegada!\r" + std::string(e.what()));
        }
    } else if (s == "P") {
        marcarNFCeProcessamento(r.id_documento);
    } else if (s == "D") {
        DescartarNFCe(r.chaveAcesso, log, tipo, r.id_documento);
        marcarNFCeDigitacao(r.id_documento);
    } else if (s == "R" || s == "ENVIADA" || s == "RECEBIDA" || s == "REGISTRADA" || s.empty()) {
        marcarNFCeDigitacao(r.id_documento);
    }
}

// ---- answers

TRetornoManager TF_eDoc::lerRetornoManagerNFCe(const std::string& resposta, TRetornoManager& r, double id_cupom) {
    r = TRetornoManager();
    r.id_documento = id_cupom;
    const std::string& d = Manager().delimitador.empty() ? std::string("|") : Manager().delimitador;
    std::vector<std::string> v;
    size_t inicio = 0;
    for (int i = 0; i < 12; ++i) {
        const size_t p = resposta.find(d, inicio);
        if (p == std::string::npos) {
            v.push_back(resposta.substr(std::min(inicio, resposta.size())));
            inicio = resposta.size();
            for (++i; i < 12; ++i) v.emplace_back();
            break;
        }
        v.push_back(resposta.substr(inicio, p - inicio));
        inicio = p + d.size();
    }
    const std::string resto = inicio < resposta.size() ? resposta.substr(inicio) : "";
    r.protocolo = text::Trim(v[0]);
    r.chaveAcesso = text::Trim(v[1]);
    if (!r.chaveAcesso.empty()) r.digitoChaveAcesso = r.chaveAcesso.substr(r.chaveAcesso.size() - 1);
    r.codigoRetorno = text::Trim(v[2]);
    r.descricaoRetorno = text::Trim(v[3]);
    std::string situacao = text::Trim(v[4]);
    r.eMailEnviado = v[5];
    r.destinatariosEmail = v[6];
    r.dataCancelamento = text::Trim(v[7]);
    r.dataAutorizacao = text::Trim(v[8]);
    r.numero_documento = text::Trim(v[9]);
    r.serie_documento = text::Trim(v[10]);
    r.protocoloCancelamento = text::Trim(v[11]);
    if (!text::Trim(resto).empty()) r.xmlDestinatario = text::Trim(resto);
    const std::string palavra = text::UpperCase(situacao);
    if (palavra == "AUTORIZADA") situacao = "A";
    else if (palavra == "CANCELADA") situacao = "C";
    else if (palavra == "DENEGADA") situacao = "G";
    else if (palavra == "REJEITADA" || palavra == "INUTILIZADA") situacao = "D";
    static const char* const emProcessamento[] = {
        "INDEVIDO", "EXISTE NFe JA AUTORIZADO", "LOTE EM PROCESSAMENTO", "DUPLICIDADE", "INVALIDCONTENTTYPE",
        "OPERATION TIMED OUT", "NAO CONSTA NA BASE DE DADOS DA SEFAZ", "NÃO CONSTA NA BASE DE DADOS DA SEFAZ",
        "ENVIADA", "ENVIADO"};
    bool processando = false;
    for (const char* t : emProcessamento) processando = processando || ContemCupom(r.descricaoRetorno, t);
    if (processando)
        situacao = "P";
    else if (ContemCupom(r.descricaoRetorno, "NULL") && (situacao.empty() || (situacao[0] != 'A' && situacao[0] != 'C' && situacao[0] != 'G')))
        situacao = "P";
    r.situacao = situacao;
    if (!situacao.empty()) r.descricaoSituacao = descricaoSituacaoCupom(situacao);
    return r;
}

TRetornoManager TF_eDoc::consultarNFCePorChave(const std::string& chave, bool nfe, TRetornoManager& r, double id_cupom) {
    const std::string resposta =
        Manager().Get(std::string(nfe ? "/ManagerAPIWeb/nfe/" : "/ManagerAPIWeb/nfce/") + "consulta",
                      edoc::cupom::Consulta({{"limite", "1"}, {"Campos", kCampos}, {"Visao", nfe ? "TspdNFe" : "TspdNFCe"},
                                {"Filtro", "chave=" + chave}}));
    lerRetornoManagerNFCe(resposta, r, id_cupom);
    if (r.descricaoRetorno == "100" || r.codigoRetorno == "100" || r.codigoRetorno == "150")
        r.descricaoRetorno = nfe                         ? "Autorizado o uso da NFe"
                             : r.codigoRetorno != "150" ? "Autorizado o uso da NFCe"
                                                         : "Autorizado o uso da NFCe, Autorização Fora Do Prazo";
    return r;
}

TRetornoManager TF_eDoc::obterRetornoManagerNFCe(const std::string&, const std::string& resposta, TRetornoManager& r,
                                                 const std::string& modo, TTipoEnvioNFCe tipo, double id_cupom) {
    try {
        const std::string m = text::UpperCase(resposta);
        auto tem = [&](const char* t) { return m.find(t) != std::string::npos; };
        // "FSDA" and "Contingencia Offline" issue at once: any answer counts as registered.
        const bool registrada = (modo == "FS-DA" && tem("REGISTRADA") && tem("999")) ||
                                (modo == "DPEC" && tem("DPEC") && tem("124") && tem("RECEBIDO")) ||
                                (modo == "OFFLINE" && tem("REGISTRADA")) || modo == "FSDA" ||
                                modo == "Contingencia Offline";
        lerRetornoManagerNFCe(resposta, r, id_cupom);
        r.protocoloCancelamento.clear();
        if (registrada) {
            if (modo == "FS-DA") {
                r.codigoRetorno = "999";
            } else if (modo == "DPEC") {
                r.codigoRetorno = "124";
            } else if (modo == "OFFLINE") {
                r.situacao = "R";
                r.descricaoSituacao = "Em Digitação";
            } else if (r.situacao != "REGISTRADA") {
                r.situacao = "P";
                r.descricaoSituacao = "Processamento";
            }
            r.descricaoRetorno = std::string(tipo == TeNFE ? "NFe" : "NFCe") + " emitida em Contingência " + modo;
            r.descricaoFormaEmissao = modo;
        }
        return r;
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r" +
                              std::string(e.what()));
    }
}

// ---- send

bool TF_eDoc::EnviarNFCe(ui::RichEdit* log, const TFormaEmissao& forma, TTipoEnvioNFCe tipo, double id_cupom) {
    db::Database& pdv = ConexaoPDV();
    CupomPDV c = LerCupomPDV(pdv.DatabaseName(), id_cupom);
    const std::string codigo = std::to_string(forma.codigo);
    if (c.tipoEmissao != codigo)
        ExecutaPDV(pdv,
                "UPDATE ORVEX_PDV.CUPOM SET TIPO_EMISSAO_NFCE = :TIPO WHERE ID_CUPOM = :ID_CUPOM"
                " AND NVL(ID_TRANSMITIDO, 0) = 0",
                {{"TIPO", core::Variant(codigo)}, {"ID_CUPOM", core::Variant(id_cupom)}});
    if (c.dataAutorizacao.IsNull() && !c.dataEmissao.IsNull()) {
        const core::DateTime emissao = c.dataEmissao.AsDateTime(), hoje = core::Clock::Today();
        if (text::FormatDateTime("mm/yyyy", emissao) == text::FormatDateTime("mm/yyyy", hoje))
            ExecutaPDV(pdv, "UPDATE ORVEX_PDV.CUPOM SET DATA_EMISSAO = TRUNC(SYSDATE) WHERE ID_CUPOM = :ID_CUPOM",
                    {{"ID_CUPOM", core::Variant(id_cupom)}});
    }
    if (c.situacao != "D") {
        ui::MessageDlg("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em "
                       "Processamento.",
                       ui::MsgDlgType::mtWarning, ui::mbOK);
        return false;
    }
    if (forma.codigo != 1 && text::Trim(forma.MotivoContingencia).empty()) {
        ui::MessageDlg("Atenção! Informe o motivo da Contingência para prosseguir! ", ui::MsgDlgType::mtWarning, ui::mbOK);
        return false;
    }
    TRetornoManager r;
    if (tipo == TeNFE)
        enviarNFeManagerCupom(log, forma, r, tipo, id_cupom);
    else
        enviarNFCeManager(log, forma, r, tipo, id_cupom);
    // any case: a failed send is never taken as issued, not even in contingency
    if (ContemCupom(r.descricaoRetorno, "EXCEPTION")) return false;
    c = LerCupomPDV(pdv.DatabaseName(), id_cupom);
    if (c.situacao == "A" || c.situacao == "G") return true;
    return forma.codigo != 1;
}

namespace edoc::cupom_envio {

// The send of enviarNFCeManager and enviarNFeManagerCupom; nfe picks the NF-e differences.
void EnviaCupom(TF_eDoc& j, ui::RichEdit* log, const TFormaEmissao& forma, TRetornoManager& r, TTipoEnvioNFCe tipo,
           double id, bool nfe) {
    const edoc::cupom::Linha linha{j, log, id};
    const char* palavra = nfe ? "NFe" : "NFCe";
    const std::string caminho = nfe ? "/ManagerAPIWeb/nfe/" : "/ManagerAPIWeb/nfce/";
    if (nfe) j.RichProgresso->SetText("");
    try {
        if (j.numeroAutomatico(nfe ? "NFE" : "NFCE") == "1")
            throw core::Exception(std::string("Atenção! Operação não permitida!\r    O ducumento ") +
                                  (nfe ? "NF-e" : "NFC-e") + " está com numeração\r      automática ativa no ManagerEdoc.");
        std::vector<std::string> pedido{"Formato=tx2",
                                        "NumLote=" + text::FormatFloat("0", j.GerarNFCeNumeroLote(nfe ? TeNFE : teNFCE))};
        linha("");
        linha(edoc::cupom::Traco());
        linha(std::string("Início do Envio da ") + palavra + " a SEFAZ");
        linha(" ");
        j.marcarNFCeProcessamento(id);
        TNFCe cupom;
        cupom.id_NFCe = id;
        cupom.TipoEnvio = tipo;
        j.gerarTX2NFCe(cupom, log);
        pedido.insert(pedido.end(), cupom.NFCe.begin(), cupom.NFCe.end());
        const CupomPDV c = LerCupomPDV(j.ConexaoPDV().DatabaseName(), id);
        const char tipoChave = c.chave.size() >= 35 ? c.chave[34] : '0';
        if (!nfe && tipoChave == '9' && forma.codigo != 9) pedido.push_back("ignorarmodo=true");
        cupom.NFCe = pedido;
        j.gravarTX2Cupom(cupom);
        std::string texto;
        for (const auto& l : pedido) texto += l + "\r\n";
        linha("   Enviando arquivo...");
        linha("   Aguardando retorno da SEFAZ...");
        const std::string envio = j.Manager().Post(caminho + "envia", {{"arquivo", texto}});
        const std::string consulta = j.Manager().Get(
            caminho + "consulta", edoc::cupom::Consulta({{"Campos", kCampos}, {"Visao", nfe ? "TspdNFe" : "TspdNFCe"},
                                            {"Filtro", "chave=" + c.chave}, {"Ordem", "handle desc"}}));
        linha("   Processando retorno da SEFAZ...");
        j.obterRetornoManagerNFCe(c.chave, consulta, r, forma.descricao, tipo, id);
        j.GravarXMLRetornoSefaz(r.xmlDestinatario, consulta, id);
        j.atualizarSituacaoCupom(r, log, tipo);
        if (r.situacao == "A") {
            if (ContemCupom(envio, "EXCEPTION")) j.validaException(envio);
        } else {
            j.validaException(nfe ? r.descricaoRetorno + envio : envio);
        }
        const bool registrada = r.situacao == "R" || r.situacao == "ENVIADA" || r.situacao == "REGISTRADA";
        if (r.situacao == "A") {
            linha(std::string("Autorizado o uso da ") + palavra, TCorLogEDoc::Verde);
            j.ImprimirNFe_NFCeManagerEdoc(r.chaveAcesso, "I", tipo);
        } else if (forma.codigo == 1) {
            linha(r.descricaoRetorno, TCorLogEDoc::Vermelho);
        } else if (registrada) {
            linha(r.descricaoRetorno, TCorLogEDoc::Verde);
            j.ImprimirNFe_NFCeManagerEdoc(r.chaveAcesso, "I", tipo);
        } else {
            linha(r.descricaoRetorno, TCorLogEDoc::Vermelho);
        }
    } catch (const std::exception& e) {
        const std::string mensagem = dynamic_cast<const core::Abort*>(&e) ? "" : e.what();
        linha(mensagem, TCorLogEDoc::Vermelho);
        if (nfe) {
            r = TRetornoManager();
            r.descricaoRetorno = mensagem;
        } else {
            r.descricaoRetorno = mensagem;
            j.exceptionStandBy = ContemCupom(mensagem, "EspdManNFCeStandByException");
        }
    }
    linha(" ");
    linha(std::string("Término do Envio da ") + palavra + " a SEFAZ");
    linha(edoc::cupom::Traco());
}

}  // namespace edoc::cupom_envio

TRetornoManager TF_eDoc::enviarNFCeManager(ui::RichEdit* log, const TFormaEmissao& forma, TRetornoManager& retorno,
                                           TTipoEnvioNFCe tipo, double id_cupom) {
    EnviaCupom(*this, log, forma, retorno, tipo, id_cupom, false);
    return retorno;
}

TRetornoManager TF_eDoc::enviarNFeManagerCupom(ui::RichEdit* log, const TFormaEmissao& forma, TRetornoManager& retorno,
                                               TTipoEnvioNFCe tipo, double id_cupom) {
    EnviaCupom(*this, log, forma, retorno, tipo, id_cupom, true);
    return retorno;
}

// ---- re-send, resolve, discard

bool TF_eDoc::ReenviarNFCe(ui::RichEdit* log, const TFormaEmissao& forma, int pendente, TTipoEnvioNFCe tipo,
                           const std::string& usuario, double id_cupom) {
    const edoc::cupom::Linha linha{*this, log, id_cupom};
    db::Database& pdv = ConexaoPDV();
    const CupomPDV c = LerCupomPDV(pdv.DatabaseName(), id_cupom);
    if (c.chave.empty()) return false;
    TRetornoManager r;
    consultarNFCePorChave(c.chave, tipo == TeNFE, r, id_cupom);
    if (r.situacao == "A") {
        if (c.situacao != "A") {
            linha("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema.");
            atualizarSituacaoCupom(r, log, tipo);
            linha("Atualização realizada!");
            linha(r.descricaoRetorno);
        }
        return true;
    }
    if (r.situacao == "C") {
        linha("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema.");
        if (c.situacao != "C") {
            core::DateTime d;
            const std::string data = core::text::TryStrToDate(r.dataCancelamento, d)
                                         ? core::text::FormatDateTime("dd/mm/yyyy hh:nn:ss", d)
                                         : fDataServidor();
            // committed here when no caller transaction holds it, else it would be lost
            const bool propria = !pdv.InTransaction();
            if (propria) pdv.StartTransaction();
            try {
                marcarNFCeCancelada(data, "Cancelamento da NFCe", usuario, id_cupom);
                if (propria) pdv.Commit();
            } catch (...) {
                if (propria && pdv.InTransaction()) pdv.Rollback();
                throw;
            }
            linha("Atualização realizada!");
            linha(r.descricaoRetorno);
        }
        return false;
    }
    if (r.situacao == "RECEBIDA" || r.situacao == "ENVIADA" || r.situacao == "REGISTRADA" || r.situacao == "P") {
        std::string saida;
        const std::string resposta = ResolverNFCe(c.chave, log, saida, tipo, id_cupom);
        if (pendente == 1) TratarRejeicaoManagerNFCe(resposta, id_cupom);
        consultarNFCePorChave(c.chave, tipo == TeNFE, r, id_cupom);
        atualizarSituacaoCupom(r, log, tipo);
        return r.situacao == "A";
    }
    if (!r.situacao.empty()) {
        consultarNFCePorChave(c.chave, tipo == TeNFE, r, id_cupom);
        linha(r.descricaoRetorno);
        return text::UpperCase(r.descricaoRetorno).find("EXCEPTION") == std::string::npos;
    }
    if (c.situacao == "P") marcarNFCeDigitacao(id_cupom);
    if (c.ignorado != "N" || c.situacao != "I") return EnviarNFCe(log, forma, tipo, id_cupom);
    marcarNFCeNaoTransmitida(id_cupom);
    linha("Documento Não encontrado. Cupom foi ANULADA");
    return false;
}

std::string TF_eDoc::ResolverNFCe(const std::string& chave, ui::RichEdit* log, std::string& saida, TTipoEnvioNFCe tipo,
                                  double id_cupom) {
    const edoc::cupom::Linha linha{*this, log, id_cupom};
    std::string resposta;
    linha(edoc::cupom::Traco());
    linha(std::string("Consultando a ") + edoc::cupom::Tipo(tipo) + "...");
    try {
        TRetornoManager r;
        consultarNFCePorChave(chave, tipo == TeNFE, r, id_cupom);
        const std::string& s = r.situacao;
        if (s != "P" && s != "REGISTRADA" && s != "ENVIADA" && s != "RECEBIDA" && s != "REJEITADA") {
            linha("Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser resolvidos!");
        } else {
            linha("Resolvendo...");
            resposta = Manager().Post(edoc::cupom::Caminho(tipo) + "resolve", {{"chaveNota", chave}});
            saida = TF_SAT::ReplaceCaracteres(resposta);
            validaException(resposta);
            consultarNFCePorChave(chave, tipo == TeNFE, r, id_cupom);
            atualizarSituacaoCupom(r, log, tipo);
            linha(r.descricaoRetorno);
        }
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        const std::string mensagem = e.what();
        linha(mensagem);
        exceptionStandBy = ContemCupom(mensagem, "EspdManNFCeStandByException");
        if (!ContemCupom(mensagem, "EspdManNFCeHandleNotFoundException") &&
            !ContemCupom(mensagem, "O ManagerEdoc está em modo de contingência") &&
            !ContemCupom(mensagem, "EspdManNFCeStandByException")) {
            try {
                DescartarNFCe(chave, log, tipo, id_cupom);
            } catch (const std::exception& d) {
                linha(d.what(), TCorLogEDoc::Vermelho);
            }
        }
        marcarNFCeDigitacao(id_cupom);
    }
    linha(edoc::cupom::Traco());
    return resposta;
}

void TF_eDoc::DescartarNFCe(const std::string& chave, ui::RichEdit* log, TTipoEnvioNFCe tipo, double id_cupom) {
    const edoc::cupom::Linha linha{*this, log, id_cupom};
    linha(edoc::cupom::Traco());
    linha(std::string("   Descartando ") + edoc::cupom::Tipo(tipo) + "...");
    std::string resposta;
    try {
        resposta = Manager().Post(edoc::cupom::Caminho(tipo) + "descarta", {{"chaveNota", chave}});
        validaException(resposta);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception("Problemas ao descartar no Manager e-Doc! " + std::string(e.what()));
    }
    linha(resposta);
    validaException(resposta);
    linha(edoc::cupom::Traco());
}
