#include "transport/CTeEnvio.h"
#include "transport/CTeRomaneio.h"

#include <string>
#include <utility>
#include <vector>

#include "fiscal/edoc/BlocoEstado.h"
#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/TX2.h"
#include "fiscal/edoc/eDoc.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"
#include "transport/CTeTx2.h"

namespace transporte::cte_envio {

namespace {

const char* const kRaiz = "/ManagerAPIWeb/cte/";

std::string Caminho(const char* acao) { return std::string(kRaiz) + acao; }

bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

void Aviso(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK); }

void EmModoReplicacao(const std::string& bloco, const std::string& prefixo,
                      const std::vector<std::pair<std::string, core::Variant>>& parametros) {
    edoc_envio::ExecutarBloco("BEGIN ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE; END;", prefixo, {});
    try {
        edoc_envio::ExecutarBloco(bloco, prefixo, parametros);
    } catch (...) {
        edoc_envio::ExecutarBloco("BEGIN ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE; END;", prefixo, {});
        throw;
    }
    edoc_envio::ExecutarBloco("BEGIN ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE; END;", prefixo, {});
}

void CancelarNoBanco(double id, const char* situacao, const std::string& prefixo) {
    edoc_envio::ExecutarBloco(std::string("BEGIN\n  ORVEX_FIS.PKG_CTE.CANCELAR_CTE(:ID_CTE, SYSDATE, '") + situacao +
              "');\n  COMMIT;\nEND;",
          prefixo, {{"ID_CTE", core::Variant(id)}});
}

core::Variant Id(double id) { return core::Variant(id); }

// The reply lines without their line ends; blank lines left out.
std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (inicio < texto.size()) {
        size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos) fim = texto.size();
        std::string linha = texto.substr(inicio, fim - inicio);
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (!core::text::Trim(linha).empty()) linhas.push_back(linha);
        inicio = fim + 1;
    }
    return linhas;
}

// The text after the first occurrence of marca (and the marca), empty when it has none.
std::string Depois(const std::string& texto, const std::string& marca, size_t pular = 0) {
    const size_t p = texto.find(marca);
    if (p == std::string::npos) return {};
    const size_t inicio = p + (pular ? pular : marca.size());
    return inicio <= texto.size() ? texto.substr(inicio) : std::string();
}

// The text up to marca, "|" and ";" turned into blanks, trimmed.
std::string AteLimpo(const std::string& texto, const std::string& marca) {
    std::string parte = texto.substr(0, texto.find(marca));
    for (char& c : parte)
        if (c == '|' || c == ';') c = ' ';
    return core::text::Trim(parte);
}

// The CT-e set to P by a run, put back in typing when the run fails before its batch is posted.
struct ProcessamentoPendente {
    std::vector<double> ids;
    bool postado = false;
    ~ProcessamentoPendente() {
        if (postado) return;
        for (double id : ids) {
            try {
                setarSituacaoCTeDigitacao(id);
            } catch (...) {
            }
        }
    }
};

}  // namespace

void carregarModosCTe(TF_eDoc& janela) {
    ui::ComboBox& combo = *janela.comboModo;
    combo.Items().Clear();
    for (const char* modo : {"Normal", "FS-DA", "SVC-RS", "SVC-SP"}) combo.Items().Add(modo);
    combo.SetItemIndex(0);
    if (!janela.vPermiteContigenciaFSDA) janela.desabilitarItemModo(&combo, 1, true);
}

TFormaEmissao obterFormaEmissaoCTe(TF_eDoc& janela) {
    static const std::pair<std::int16_t, const char*> formas[] = {{1, "Normal"}, {5, "FS-DA"}, {7, "SVC-RS"}, {8, "SVC-SP"}};
    const int item = janela.comboModo->ItemIndex();
    TFormaEmissao forma;
    const auto& [codigo, descricao] = formas[item >= 1 && item <= 3 ? item : 0];
    forma.codigo = codigo;
    forma.descricao = descricao;
    forma.MotivoContingencia = janela.obterMotivoContingencia();
    return forma;
}

bool verificaSelecaoCTe(TF_eDoc& janela, db::DataSet& selecao, const std::string& operacao) {
    bool ok = true;
    if (selecao.IsEmpty()) {
        Aviso("Atenção! Selecione um CTe para prosseguir! ");
        ok = false;
    }
    const std::string estado = operacao == "E" ? "D" : "P";
    bool foraDeEstado = false;
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        foraDeEstado = foraDeEstado || selecao.FieldByName("SITUACAO").AsString() != estado ||
                       selecao.FieldByName("FECHADO").AsInteger() == 0;
    if (foraDeEstado) {
        Aviso(operacao == "E" ? "Atenção! Somente é permitido enviar CTe fechado e em Digitação!\r"
                                "Utilize o botão resolver caso tenha CTe em Processamento."
                              : "Atenção! Somente é permitido resolver CTe em Processamento!\r"
                                "Utilize o botão enviar caso tenha CTe em Digitação.");
        ok = false;
    }
    if (cte_romaneio::romaneioFaturadoComCTe(janela)) {
        const std::string notas = cte_romaneio::notasNaoAutorizadas(janela, selecao);
        if (operacao == "E" && !notas.empty()) {
            Aviso("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r" + notas);
            ok = false;
        }
    }
    if (operacao == "E" && obterFormaEmissaoCTe(janela).codigo == 5 &&
        core::text::Trim(janela.obterMotivoContingencia()).empty()) {
        Aviso("Atenção! Informe o motivo da Contingência para prosseguir! ");
        ok = false;
    }
    return ok;
}

void enviarCTe(TF_eDoc& janela, db::DataSet& selecao) {
    try {
        if (!verificaSelecaoCTe(janela, selecao, "E")) return;
        if (!selecao.IsEmpty()) consultarStatusServicoCTe(janela);
        janela.RichProgresso->SetText("");
        TRetornoManager retorno;
        transmitirLoteCTe(janela, selecao, retorno);
        janela.exibirLog("", TCorLogEDoc::Preto);
        if (edoc::DocumentosTransporte* transporte = edoc::Transporte()) transporte->AverbarSeguroCTe(janela);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        if (edoc::DocumentosTransporte* transporte = edoc::Transporte()) transporte->ReselecionarCTe(janela, &selecao);
        janela.exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

void transmitirLoteCTe(TF_eDoc& janela, db::DataSet& selecao, TRetornoManager& retorno) {
    if (janela.numeroAutomatico("CTE") == "1")
        throw core::Exception("Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r"
                              "      automática ativa no ManagerEdoc.");
    janela.exibirLog("Montando lote de envio CTe...", TCorLogEDoc::Preto);
    JanelaEDocCTe textos(janela);
    std::vector<std::string> lote;
    const double numeroLote = gerarCabecalhoLoteCTe(textos, lote);
    lote.push_back("Formato=tx2");
    ProcessamentoPendente pendentes;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const std::string numero = selecao.FieldByName("NUMERO_DOCUMENTO").AsString();
        const double id = selecao.FieldByName("ID_CTE").AsFloat();
        if (!validarTagsCTe(textos, numero, id)) continue;
        TCTe doc;
        doc.id_cte = static_cast<int>(id);
        setarFormaEmissaoCTe(janela, doc);
        setarSituacaoCTeProcessamento(id);
        pendentes.ids.push_back(id);
        gerarTX2CTe(textos, doc);
        lote.insert(lote.end(), doc.CTe.begin(), doc.CTe.end());
        janela.exibirLog("CTe " + numero + " adicionado ao lote.", TCorLogEDoc::Preto);
    }
    // a batch no CT-e entered is not posted
    if (pendentes.ids.empty()) return;
    janela.exibirLog("Enviando Lote...aguardando retorno da SEFAZ", TCorLogEDoc::Preto);
    janela.validaException(janela.Manager().Post(Caminho("envia"), {{"arquivo", edoc::juntarTX2(lote)}}));
    pendentes.postado = true;
    const std::string resposta = janela.Manager().Get(
        Caminho("consulta"),
        "Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,nct,serie,"
        "nprotcanc,xmlcteautorizado&Visao=TspdCTe&Filtro=lote=" +
            core::Variant(numeroLote).AsString());
    janela.validaException(resposta);
    selecao.Close();
    selecao.Open();
    const std::string& d = janela.Manager().delimitador;
    const std::string modo = obterFormaEmissaoCTe(janela).descricao;
    for (const std::string& linha : Linhas(resposta)) {
        const size_t primeiro = linha.find(d);
        if (primeiro == std::string::npos) continue;
        const std::string resto = linha.substr(primeiro + d.size());
        const std::string chave = resto.substr(0, resto.find(d));
        if (!selecao.Locate("CHAVE_ACESSO", core::Variant(chave))) continue;
        const double id = selecao.FieldByName("ID_CTE").AsFloat();
        try {
            TRetornoManager lido;
            janela.obterRetornoManager(static_cast<int>(id), chave, lido, false, modo, linha);
            aplicarRetornoCTe(janela, lido, false);
            exibirRetornoCTe(janela, lido);
            retorno = lido;
        } catch (const core::Abort&) {
            throw;
        } catch (const std::exception& e) {
            try {
                TCTe doc;
                doc.id_cte = static_cast<int>(id);
                setarFormaEmissaoCTe(janela, doc);
            } catch (...) {
            }
            janela.exibirLog(e.what(), TCorLogEDoc::Vermelho);
        }
    }
}

void setarFormaEmissaoCTe(TF_eDoc& janela, TCTe& doc) {
    const TFormaEmissao forma = obterFormaEmissaoCTe(janela);
    doc.descricaoFormaEmissao = forma.descricao;
    edoc_envio::ExecutarBloco("BEGIN\n"
          "  UPDATE ORVEX_FIS.CTE SET FORMA_EMISSAO = :FORMA,\n"
          "         CONTINGENCIA_DATA = DECODE(:FORMA, 5, SYSDATE, NULL),\n"
          "         CONTINGENCIA_JUSTIFICATIVA = DECODE(:FORMA, 5, :MOTIVO, NULL)\n"
          "   WHERE ID_CTE = :ID_CTE;\n"
          "  COMMIT;\n"
          "END;",
          "Problemas ao setar a forma de Emissão do CTe! ",
          {{"FORMA", core::Variant(static_cast<long long>(forma.codigo))},
           {"MOTIVO", core::Variant(forma.MotivoContingencia)},
           {"ID_CTE", core::Variant(static_cast<long long>(doc.id_cte))}});
}

void setarSituacaoCTeProcessamento(double id_cte) {
    edoc_envio::ExecutarBloco("BEGIN\n  UPDATE ORVEX_FIS.CTE SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(USER) WHERE ID_CTE = :ID_CTE;\n"
          "  COMMIT;\nEND;",
          "Problemas ao setar a CTe em processamento\r", {{"ID_CTE", Id(id_cte)}});
}

void setarSituacaoCTeDigitacao(double id_cte) {
    edoc_envio::ExecutarBloco("BEGIN\n  UPDATE ORVEX_FIS.CTE SET SITUACAO = 'D', FORMA_EMISSAO = 1 WHERE ID_CTE = :ID_CTE;\n  COMMIT;\nEND;",
          "Problemas ao setar a CTe em digitação\r", {{"ID_CTE", Id(id_cte)}});
}

void setarSituacaoCTeAutorizado(const TRetornoManager& retorno) {
    if (retorno.situacao != "A") return;
    edoc_envio::ExecutarBloco("BEGIN\n"
          "  UPDATE ORVEX_FIS.CTE SET SITUACAO = 'A',\n"
          "         DATA_AUTORIZACAO = TO_DATE(:DATA, 'dd/MM/YYYY HH24:MI:ss'), NUMERO_PROTOCOLO = :PROTOCOLO\n"
          "   WHERE ID_CTE = :ID_CTE;\n"
          "  COMMIT;\n"
          "END;",
          "Problemas ao setar a CTe para Autorizada\r",
          {{"DATA", core::Variant(retorno.dataAutorizacao)},
           {"PROTOCOLO", core::Variant(retorno.protocolo)},
           {"ID_CTE", Id(retorno.id_documento)}});
}

void setarSituacaoCTeDenegado(double id_cte) {
    EmModoReplicacao("BEGIN\n  UPDATE ORVEX_FIS.CTE SET SITUACAO = 'G' WHERE ID_CTE = :ID_CTE;\n  COMMIT;\nEND;", "",
                     {{"ID_CTE", Id(id_cte)}});
    CancelarNoBanco(id_cte, "G", "");
}

void setarSituacaoCTeCancelado(TF_eDoc& janela, const std::string& chave, const std::string& tipo, double id_cte) {
    const std::string prefixo = "Problemas ao setar a CTe Cancelado\r";
    TRetornoManager consultado;
    consultarCTePorChave(janela, chave, consultado, id_cte);
    const std::string xml = obterXMLCancelamentoCTe(janela, chave);
    core::Variant data = consultado.dataCancelamento.empty() ? core::Variant() : core::Variant(consultado.dataCancelamento);
    EmModoReplicacao("BEGIN\n"
                     "  UPDATE ORVEX_FIS.CTE SET SITUACAO = 'C', XML_CANCELAMENTO = :XML,\n"
                     "         DATA_CANCELAMENTO = TO_DATE(:DATA, 'dd/MM/YYYY HH24:MI:ss')\n"
                     "   WHERE ID_CTE = :ID_CTE;\n"
                     "  COMMIT;\n"
                     "END;",
                     prefixo, {{"XML", core::Variant(xml)}, {"DATA", data}, {"ID_CTE", Id(id_cte)}});
    if (tipo == "R") CancelarNoBanco(id_cte, "C", prefixo);
}

void consultarCTePorChave(TF_eDoc& janela, const std::string& chave, TRetornoManager& retorno, double id_cte) {
    const std::string resposta = janela.Manager().Get(
        Caminho("consulta"),
        "limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,"
        "numero,serie&Filtro=chave=" +
            chave);
    janela.validaException(resposta);
    janela.lerRetornoManager(resposta, retorno, id_cte);
}

void aplicarRetornoCTe(TF_eDoc& janela, TRetornoManager& retorno, bool resolvendo) {
    gravarXMLCTe(janela, retorno);
    const std::string& s = retorno.situacao;
    if (s == "A") setarSituacaoCTeAutorizado(retorno);
    else if (s == "G") setarSituacaoCTeDenegado(retorno.id_documento);
    else if (s == "C") setarSituacaoCTeCancelado(janela, retorno.chaveAcesso, "R", retorno.id_documento);
    else if (s == "P") setarSituacaoCTeProcessamento(retorno.id_documento);
    else if (s == "D" && resolvendo) {
        descartarCTe(janela, retorno.chaveAcesso);
        setarSituacaoCTeDigitacao(retorno.id_documento);
    }
}

void gravarXMLCTe(TF_eDoc& janela, const TRetornoManager& retorno) {
    std::string xml = retorno.xmlDestinatario;
    if (xml.empty()) {
        try {
            xml = janela.Manager().Get(Caminho("xml"), "ChaveNota=" + retorno.chaveAcesso);
        } catch (const core::Abort&) {
            throw;
        } catch (const std::exception&) {
            xml.clear();
        }
    }
    if (Contem(xml, "EXCEPTION")) xml = "  ";
    if (xml.empty()) return;
    try {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText("UPDATE ORVEX_FIS.CTE SET ARQUIVO_CTE = :ARQUIVO_CTE WHERE ID_CTE = :ID_CTE");
        q.ParamByName("ARQUIVO_CTE").SetAsMemo(xml);
        q.ParamByName("ID_CTE").SetValue(Id(retorno.id_documento));
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Problemas ao setar o XML no CTe!\r") + e.what());
    }
}

void exibirRetornoCTe(TF_eDoc& janela, const TRetornoManager& retorno) {
    const std::string inicio = "CTe: " + retorno.numero_documento + " : Resultado: ";
    const std::string& s = retorno.situacao;
    if (s == "C" || (s == "P" && obterFormaEmissaoCTe(janela).descricao == "FS-DA")) {
        janela.exibirLog(inicio + retorno.descricaoRetorno, TCorLogEDoc::Verde);
        return;
    }
    const TCorLogEDoc cor = s == "P" || s == "D" || s == "G" ? TCorLogEDoc::Vermelho
                            : s == "A"                       ? TCorLogEDoc::Verde
                                                             : TCorLogEDoc::Preto;
    janela.exibirLog(inicio + core::text::Trim(retorno.codigoRetorno) + "  " + retorno.descricaoRetorno, cor);
}

void resolverCTe(TF_eDoc& janela, db::DataSet& selecao) {
    try {
        janela.RichProgresso->SetText("");
        if (obterFormaEmissaoCTe(janela).codigo != 1) {
            Aviso("Atenção! Somente é possível utilizar o Resolve no modo Normal!");
            return;
        }
        if (!verificaSelecaoCTe(janela, selecao, "R")) return;
        if (!selecao.IsEmpty()) consultarStatusServicoCTe(janela);
        std::vector<std::pair<int, std::string>> documentos;
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            documentos.emplace_back(selecao.FieldByName("ID_CTE").AsInteger(), selecao.FieldByName("CHAVE_ACESSO").AsString());
        for (const auto& [id, chave] : documentos) {
            TRetornoManager retorno;
            resolverDocumentoCTe(janela, id, chave, retorno);
            janela.exibirLog("", TCorLogEDoc::Preto);
        }
        if (edoc::DocumentosTransporte* transporte = edoc::Transporte()) transporte->AverbarSeguroCTe(janela);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        if (edoc::DocumentosTransporte* transporte = edoc::Transporte()) transporte->ReselecionarCTe(janela, &selecao);
        janela.exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

void resolverDocumentoCTe(TF_eDoc& janela, int id_cte, const std::string& chave, TRetornoManager& retorno) {
    try {
        janela.exibirLog("Consultando CTe ...", TCorLogEDoc::Preto);
        consultarCTePorChave(janela, chave, retorno, id_cte);
        const std::string& s = retorno.situacao;
        if (s == "P" || s.empty() || s == "REGISTRADA" || s == "ENVIADA" || s == "REJEITADA") {
            try {
                janela.exibirLog("Setando parâmetros ...", TCorLogEDoc::Preto);
                janela.exibirLog("Resolvendo CTe...", TCorLogEDoc::Preto);
                const std::string resposta = janela.Manager().Post(Caminho("resolve"), {{"chaveNota", chave}});
                if (servicoParalisado(janela, resposta)) throw core::Abort();
                janela.validaException(resposta);
            } catch (const std::exception& e) {
                // Abort included: a paralysed service leaves the CT-e back in typing too
                if (!Contem(e.what(), "EspdManCTeHandleNotFoundException")) descartarCTe(janela, chave);
                setarSituacaoCTeDigitacao(id_cte);
                throw;
            }
            // the consultation the frame's reader would route here
            consultarCTePorChave(janela, chave, retorno, id_cte);
        } else if (retorno.descricaoRetorno.empty()) {
            retorno.descricaoRetorno = "CTe Resolvido, faça as correções e transmita novamente";
        }
        janela.exibirLog("Processando retorno...", TCorLogEDoc::Preto);
        aplicarRetornoCTe(janela, retorno, true);
        exibirRetornoCTe(janela, retorno);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        janela.exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

bool servicoParalisado(TF_eDoc& janela, const std::string& resposta) {
    const bool c108 = Contem(resposta, "108"), c109 = Contem(resposta, "109");
    if (!(c108 || c109) || !Contem(core::text::UpperCase(resposta), "PARALISADO")) return false;
    janela.exibirLog(c108 ? "SEFAZ: Serviço paralizado Momentaneamente" : "SEFAZ: Serviço paralizado sem Previsão",
                     TCorLogEDoc::Vermelho);
    return true;
}

void descartarCTe(TF_eDoc& janela, const std::string& chave) {
    std::string resposta;
    try {
        resposta = janela.Manager().Post(Caminho("descarta"), {{"chaveNota", chave}});
        janela.validaException(resposta);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        if (Contem(resposta, "não foi encontrad")) return;
        throw core::Exception(std::string("Problemas ao descartar CTe do Manager e-Doc!") + e.what());
    }
}

std::string extrairProcEventoCTe(const std::string& resposta) {
    std::string xml = resposta.size() > 9 ? resposta.substr(9) : std::string();
    const std::string fim = "</procEventoCTe>";
    const size_t p = xml.find(fim);
    if (p != std::string::npos) xml = xml.substr(0, p + fim.size());
    return xml;
}

std::string obterXMLCancelamentoCTe(TF_eDoc& janela, const std::string& chave) {
    try {
        const std::string resposta = janela.Manager().Get(
            Caminho("consulta"), "limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=" + chave);
        janela.validaException(resposta);
        return extrairProcEventoCTe(resposta);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception&) {
        return {};
    }
}

void consultarStatusServicoCTe(TF_eDoc& janela) {
    if (!janela.btnAtualizaStatus->Enabled()) return;
    janela.btnAtualizaStatus->SetEnabled(false);
    janela.exibirLog("Consultando Status do Serviço...", TCorLogEDoc::Preto);
    const std::string resposta = janela.Manager().Get(Caminho("status"));
    if (Contem(core::text::UpperCase(resposta), "CERTIFICADO VENCIDO EM")) {
        janela.verificarCertificadoVencido(resposta);
        return;
    }
    janela.validaException(resposta);
    exibirStatusServicoCTe(janela, resposta);
    janela.RichProgresso->SetText("");
    janela.TimerAtualizaStatus->SetEnabled(true);
}

void exibirStatusServicoCTe(TF_eDoc& janela, const std::string& resposta) {
    std::string resto = Depois(resposta, "AMBIENTE=");
    janela.lblAmbiente->SetCaption(AteLimpo(resto, "MODOATUAL"));
    resto = Depois(resto, "MODOATUAL=");
    const std::string inicio = core::text::UpperCase(resto.substr(0, 10));
    static const std::pair<const char*, int> modos[] = {{"NORMAL", 0}, {"FSDA", 1}, {"SVCRS", 2}, {"SVCSP", 3}};
    for (const auto& [modo, item] : modos) {
        if (!Contem(inicio, modo)) continue;
        janela.comboModo->SetItemIndex(item);
        break;
    }
    janela.GroupBoxMotivoContingencia->SetVisible(janela.comboModo->ItemIndex() == 1);
    resto = Depois(resto, "SCAN=", 8);
    janela.lblScan->SetCaption(AteLimpo(resto, "NORMAL="));
    resto = Depois(resto, "NORMAL=", 10);
    janela.lblSefaz->SetCaption(AteLimpo(resto, "[Estatística]"));
}

void alterarModoEmissaoCTe(TF_eDoc& janela, const std::string& modo) {
    try {
        janela.RichProgresso->SetText("");
        janela.exibirLog("Solicitando alteração de modo ...", TCorLogEDoc::Preto);
        std::string semTracos;
        for (char c : modo)
            if (c != '-') semTracos += c;
        const std::string resposta = janela.Manager().Get(Caminho("modo"), "Modo=" + core::text::Trim(semTracos));
        janela.exibirLog("recuperando retorno ...", TCorLogEDoc::Preto);
        janela.validaException(resposta);
        janela.validarModo(resposta);
        const bool fsda = core::text::UpperCase(modo) == "FS-DA";
        if (janela.comboModo->ItemIndex() != 1) consultarStatusServicoCTe(janela);
        janela.GroupBoxMotivoContingencia->SetVisible(fsda);
        ui::MessageDlg(fsda ? "Modo de Emissão alterado com sucesso para Contingência " + modo +
                                  "\rInforme o Motivo da Contingência."
                            : "Modo de Emissão alterado com sucesso para " + modo,
                       ui::MsgDlgType::mtInformation, ui::mbOK);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        ui::MessageDlg(std::string("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") +
                           e.what(),
                       ui::MsgDlgType::mtError, ui::mbOK);
    }
}

std::string retornaModoCTe(TF_eDoc& janela) {
    const std::string resposta = janela.Manager().Get(Caminho("modo"), "getconfig");
    janela.validaException(resposta);
    if (!Contem(core::text::UpperCase(resposta), "MODOOPERACAO=FSDA")) return "NORMAL";
    const std::string ambiente = Depois(resposta, "AMBIENTE=");
    janela.lblAmbiente->SetCaption(!ambiente.empty() && ambiente[0] == '2' ? "Homologação" : "Produção");
    janela.comboModo->SetItemIndex(1);
    janela.GroupBoxMotivoContingencia->SetVisible(true);
    return "CONTINGENCIA";
}

}  // namespace transporte::cte_envio
