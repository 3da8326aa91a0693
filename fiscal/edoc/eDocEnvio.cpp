// Send, consult, resolve and discard of NF-e notes from the manager window, and the window's
// side of the exchange with the e-document server.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fiscal/edoc/BlocoEstado.h"
#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/NFeTx2.h"
#include "fiscal/edoc/TX2.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/EstadoModulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace edoc_envio {

bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

std::string Maiusculas(const std::string& texto) { return core::text::UpperCase(texto); }

void ExecutarBloco(const std::string& bloco, const std::string& prefixo,
                   const std::vector<std::pair<std::string, core::Variant>>& parametros) {
    try {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(bloco);
        for (const auto& [nome, valor] : parametros) q.ParamByName(nome).SetValue(valor);
        q.ExecSQL();
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception(prefixo + e.what());
    }
}

// The lines of a reply, without their line ends; blank lines left out.
std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (inicio <= texto.size()) {
        size_t fim = texto.find('\n', inicio);
        std::string linha = texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (!core::text::Trim(linha).empty()) linhas.push_back(linha);
        if (fim == std::string::npos) break;
        inicio = fim + 1;
    }
    return linhas;
}

// The text between the first and the second delimiter of a reply line (the note's key).
std::string ChaveDaLinha(const std::string& linha, const std::string& delimitador) {
    if (delimitador.empty()) return {};
    const size_t primeiro = linha.find(delimitador);
    if (primeiro == std::string::npos) return {};
    const size_t inicio = primeiro + delimitador.size();
    const size_t segundo = linha.find(delimitador, inicio);
    return linha.substr(inicio, segundo == std::string::npos ? std::string::npos : segundo - inicio);
}

std::string TextoNumero(double valor) { return core::text::FormatFloat("0", valor); }

void Aviso(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK); }

// What reading a reply takes of the window: the delimiter, the tab and the situation's name.
edoc::ContextoRetorno Contexto(TF_eDoc& janela) {
    edoc::ContextoRetorno contexto;
    contexto.delimitador = janela.Manager().delimitador;
    contexto.modoMDFe = janela.emModoMDFe();
    contexto.modoNFSe = janela.emModoNFSe();
    contexto.modoCTe = janela.TabSheetCTe->TabVisible() && janela.PageControl1->ActivePage() == janela.TabSheetCTe;
    contexto.descricaoSituacao = [](const std::string& situacao) {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText("SELECT SUBSTR(ORVEX_NFE.DESCRICAO_SITUACAO(:SITUACAO), 1, 100) DESCRICAO FROM DUAL");
        q.ParamByName("SITUACAO").SetAsString(situacao);
        q.Open();
        return q.IsEmpty() ? std::string() : q.Fields(0).AsString();
    };
    return contexto;
}

// Send and resolve: refused when the manager did not answer on show (the billing date checked
// first), the buttons off while the operation runs.
void ComControle(TF_eDoc& janela, const std::string& evento, const std::function<void()>& operacao) {
    janela.validarDataFaturamentoRomaneio();
    if (janela.FSemControle) {
        Aviso("Atenção! \"Não poder ser efetuado " + evento + "\"! Processo sem Controle.");
        throw core::Abort();
    }
    janela.habilitaBotoes(false, false);
    try {
        operacao();
    } catch (...) {
        janela.habilitaBotoes(true, false);
        throw;
    }
    janela.habilitaBotoes(true, false);
}

}  // namespace edoc_envio

// ---- the window's side of the exchange

void TF_eDoc::setarParametrosEDoc(const core::Variant& cnpj) {
    std::string falha;
    try {
        db::Query* ativa = queryAtiva();
        Q_Parametros->Close();
        Q_Parametros->ParamByName("codigo_empresa").SetValue(ativa->FieldByName("codigo_empresa").Value());
        Q_Parametros->Open();
        falha = Manager().setarParametrosEDoc(
            *Q_Parametros, cnpj.IsNull() ? std::nullopt : std::optional<std::string>(cnpj.AsString()));
    } catch (const std::exception& e) {
        // the previous company's address must not take this one's requests
        Manager().limpar();
        falha = "Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r" +
                edoc::mascararSenha(e.what());
    }
    if (!falha.empty()) ModuleApplication().MessageBox(falha, Caption(), ui::MB_OK | ui::MB_ICONERROR);
}

std::string TF_eDoc::EncodeURLText(const std::string& texto) { return edoc::EncodeURLText(texto); }

void TF_eDoc::validaException(const std::string& retorno) { edoc::validaException(retorno, Manager().delimitador); }

bool TF_eDoc::validaExceptionSemRetornarExcecao(const std::string& retorno) {
    return edoc::validaExceptionSemRetornarExcecao(retorno);
}

void TF_eDoc::consultarNFePorChave(const std::string& chave, TRetornoManager& retorno, double id_documento) {
    Manager().consultarNFePorChave(chave, retorno, id_documento, edoc_envio::Contexto(*this));
}

void TF_eDoc::lerRetornoManager(const std::string& retorno, TRetornoManager& registro, double id_documento) {
    edoc::lerRetornoManager(retorno, registro, id_documento, edoc_envio::Contexto(*this));
}

void TF_eDoc::obterRetornoManager(int id_documento, const std::string& chave, TRetornoManager& registro,
                                  bool consultar, const std::string& formaEmissao, const std::string& retorno) {
    edoc::obterRetornoManager(id_documento, chave, registro, consultar, formaEmissao, retorno,
                              edoc_envio::Contexto(*this),
                              [this](const std::string& c, TRetornoManager& r, double id) { consultarFacade(c, r, id); });
}

void TF_eDoc::exibirRetornoManager(const TRetornoManager& registro, const std::string& tipoDocumento) {
    const edoc::LinhaLog linha = edoc::linhaRetornoManager(registro, tipoDocumento);
    exibirLog(linha.texto, linha.cor);
}

// ---- the kind facades: the transport half answers for its own tabs

namespace edoc_envio {

edoc::DocumentosTransporte* TransporteAtivo(TF_eDoc& janela) {
    edoc::DocumentosTransporte* transporte = edoc::Transporte();
    return transporte && transporte->AbaAtiva(janela) ? transporte : nullptr;
}

}  // namespace edoc_envio

void TF_eDoc::enviarFacade() {
    if (auto* transporte = edoc_envio::TransporteAtivo(*this)) return transporte->Enviar(*this);
    if (emModoNFSe()) return enviarNFSe(selecionarNFSe());
    enviarNFe(selecionarNFe());
}

void TF_eDoc::resolverFacade() {
    if (auto* transporte = edoc_envio::TransporteAtivo(*this)) return transporte->Resolver(*this);
    if (emModoNFSe()) return resolverNFSe(selecionarNFSe());
    resolverNFeFacade(selecionarNFe());
}

void TF_eDoc::atualizarStatusFacade() {
    if (auto* transporte = edoc_envio::TransporteAtivo(*this)) return transporte->AtualizarStatus(*this);
    if (emModoNFSe()) return consultarStatusServicoNFSe();
    if (RetornaConfig("CODIGO_PAIS_EMPRESA").AsString() != "5860") consultarStatusServicoNFe();
}

void TF_eDoc::alterarModoFacade(const std::string& modo) {
    if (auto* transporte = edoc_envio::TransporteAtivo(*this)) return transporte->AlterarModo(*this, modo);
    alterarModoEmissaoNFe(modo);
}

void TF_eDoc::consultarFacade(const std::string& chave, TRetornoManager& retorno, double id_documento) {
    if (auto* transporte = edoc_envio::TransporteAtivo(*this))
        return transporte->Consultar(*this, chave, retorno, id_documento);
    consultarNFePorChave(chave, retorno, id_documento);
}

// ---- numbering

std::string TF_eDoc::numeroAutomatico(const std::string& tipoDocumento) {
    return Manager().numeroAutomatico(tipoDocumento);
}

void TF_eDoc::atualizarNumeroNFe(db::DataSet* notas) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT NUMERO_DOCUMENTO, SERIE, CHAVE_ACESSO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL");
    const core::Variant id = notas->FieldByName("ID_NOTA_FISCAL").Value();
    q.ParamByName("ID_NOTA_FISCAL").SetValue(id);
    q.Open();
    if (q.IsEmpty()) return;
    db::DataSet* ativa = queryAtiva();
    // the note's own tab reads a query that takes no edits: it is read again after the send
    if (!ativa || !ativa->Active() || !ativa->CanModify() || !ativa->Locate("ID_NOTA_FISCAL", id)) return;
    ativa->Edit();
    for (const char* campo : {"NUMERO_DOCUMENTO", "SERIE", "CHAVE_ACESSO"})
        if (db::Field* f = ativa->FindField(campo)) f->SetValue(q.FieldByName(campo).Value());
    ativa->Post();
}

double TF_eDoc::numeroLote(std::vector<std::string>& lista) {
    const double numero = ProximaSequencia("ORVEX_NFE.SQ_NUMERO_LOTE");
    lista.push_back("NumLote=" + edoc_envio::TextoNumero(numero));
    return numero;
}

// ---- row writers

void TF_eDoc::setarProcessamento(double id_nota) {
    edoc_envio::ExecutarBloco(
        "BEGIN\n"
        "  UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(USER)\n"
        "   WHERE ID_NOTA_FISCAL = :ID_NOTA;\n"
        "  COMMIT;\n"
        "END;",
        "Problemas ao setar a NFe em processamento\r", {{"ID_NOTA", id_nota}});
}

void TF_eDoc::setarAutorizada(const TRetornoManager& retorno) {
    if (retorno.situacao != "A") return;
    edoc_envio::ExecutarBloco(
        "BEGIN\n"
        "  UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A',\n"
        "         DATA_AUTORIZACAO = TO_DATE(:DATA_AUTORIZACAO, 'dd/MM/YYYY HH24:MI:ss'),\n"
        "         NUMERO_PROTOCOLO = :NUMERO_PROTOCOLO\n"
        "   WHERE ID_NOTA_FISCAL = :ID_NOTA;\n"
        "  COMMIT;\n"
        "END;",
        "Problemas ao setar a NFe para Autorizada\r",
        {{"DATA_AUTORIZACAO", retorno.dataAutorizacao},
         {"NUMERO_PROTOCOLO", retorno.protocolo},
         {"ID_NOTA", retorno.id_documento}});
}

void TF_eDoc::gravarXmlNFe(const TRetornoManager& retorno) {
    std::string xml = retorno.xmlDestinatario;
    if (xml.empty()) {
        // a fetch that failed keeps the XML the note had: two blanks would lose it
        try {
            xml = Manager().xml(retorno.chaveAcesso);
        } catch (const std::exception& e) {
            exibirLog("XML da NFe " + retorno.chaveAcesso + " não obtido: " + e.what(), TCorLogEDoc::Vermelho);
            return;
        }
        if (validaExceptionSemRetornarExcecao(xml) || core::text::Trim(xml).empty()) {
            exibirLog("XML da NFe " + retorno.chaveAcesso + " não obtido: " + core::text::Trim(xml),
                      TCorLogEDoc::Vermelho);
            return;
        }
    }
    edoc_envio::ExecutarBloco(
        "BEGIN\n"
        "  UPDATE ORVEX_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :ARQUIVO_NFE WHERE ID_NOTA_FISCAL = :ID_NOTA;\n"
        "  COMMIT;\n"
        "END;",
        "Problemas ao gravar o XML da NFe\r", {{"ARQUIVO_NFE", xml}, {"ID_NOTA", retorno.id_documento}});
}

void TF_eDoc::setarDigitacao(double id_nota) {
    edoc_envio::ExecutarBloco(
        "BEGIN\n"
        "  UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :ID_NOTA;\n"
        "  COMMIT;\n"
        "END;",
        "Problemas ao setar a NFe em digitação\r", {{"ID_NOTA", id_nota}});
}

void TF_eDoc::denegarNFe(double id_nota) {
    edoc_envio::ExecutarBloco(
        "BEGIN\n"
        "  ORVEX_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE(:ID_NOTA);\n"
        "  COMMIT;\n"
        "END;",
        "Problemas ao setar a situação da NFe para Denegada!\r", {{"ID_NOTA", id_nota}});
}

void TF_eDoc::validarRegraTransportadora(double id_nota) {
    edoc_envio::ExecutarBloco(
        "BEGIN\n"
        "  ORVEX_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA(:ID_NOTA);\n"
        "END;",
        "Problemas na Validação\r", {{"ID_NOTA", id_nota}});
}

void TF_eDoc::setarFormaEmissao(double id_nota, int forma) {
    edoc_envio::ExecutarBloco(
        "BEGIN\n"
        "  ORVEX_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(P_ID_NOTA => :ID_NOTA, P_FORMA_EMISSAO => :FORMA,\n"
        "                                              P_JUSTIFICATIVA => :JUSTIFICATIVA);\n"
        "  COMMIT;\n"
        "END;",
        "Problemas ao setar a forma de Emissão para Contingência! ",
        {{"ID_NOTA", id_nota}, {"FORMA", core::Variant(static_cast<long long>(forma))},
         {"JUSTIFICATIVA", obterMotivoContingencia()}});
}

void TF_eDoc::setarContingenciaNFe(TNFe& nfe) {
    const TFormaEmissao forma = obterFormaEmissao();
    nfe.descricaoFormaEmissao = forma.descricao;
    setarFormaEmissao(nfe.id_nota, forma.codigo);
}

// ---- send

void TF_eDoc::btnEnviaClick(ui::Component*) {
    edoc_envio::ComControle(*this, "o Envio do Documento Fiscal", [this] { enviarFacade(); });
    if (TabSheetRomaneio->TabVisible()) {
        db::Query* notas = selecionarNFe();
        EnviarEmailTransportadora(notas);
        enviarArquivoExpedicaoEmail(notas);
    }
}

bool TF_eDoc::verificaSelecaoEnvio(const std::string& operacao) {
    const bool envio = operacao == "E";
    if (!Q_NFeSelecionada->Active() || Q_NFeSelecionada->IsEmpty()) {
        edoc_envio::Aviso("Atenção! Selecione uma nota para prosseguir! ");
        return false;
    }
    if (envio && Q_NFeSelecionada->RecordCount() > 50) {
        edoc_envio::Aviso("Atenção! Envio não permitido, selecione no máximo 50 NFe´s");
        return false;
    }
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT COUNT(*) QTDE FROM ORVEX_NFE.NOTA_FISCAL N, ORVEX.CLAUSULA_IN C"
        " WHERE C.CHAVE = 1 AND N.ID_NOTA_FISCAL = C.NUMERO AND NVL(N.SITUACAO, ' ') <> :SITUACAO");
    q.ParamByName("SITUACAO").SetAsString(envio ? "D" : "P");
    q.Open();
    if (q.Fields(0).AsInteger() > 0) {
        edoc_envio::Aviso(envio ? "Atenção! Somente é permitido enviar NFe em Digitação!\r"
                                  "Utilize o botão resolver caso tenha NFe em Processamento."
                                : "Atenção! Somente é permitido resolver NFe em Processamento!\r"
                                  "Utilize o botão enviar caso tenha NFe em Digitação.");
        return false;
    }
    if (envio && obterFormaEmissao().codigo != 1 && core::text::Trim(obterMotivoContingencia()).empty()) {
        edoc_envio::Aviso("Atenção! Informe o motivo da Contingência para prosseguir! ");
        return false;
    }
    return true;
}

void TF_eDoc::enviarNFe(db::DataSet* notas) {
    if (!verificaSelecaoEnvio("E")) return;
    const bool romaneio = TabSheetRomaneio->TabVisible();
    try {
        if (!notas->IsEmpty()) consultarStatusServicoNFe();
        RichProgresso->SetText("");
        if (romaneio) {
            validarPreAutorizacaoSupplierPay();
            consultarPagamentosVendasCartao();
        }
        TRetornoManager retorno;
        enviarLoteNFe(notas, retorno);
        if (romaneio) {
            enviarFaturamentoSupplierPay();
            solicitarBoletosSupplierPay();
            capturarTransacoesVendasCartao();
        }
        exibirLog("", TCorLogEDoc::Preto);
        gerarBoletosAposEnvio(notas);
        reselecionarNFe(notas);
        if (utilizaSistemaMonitoramento)
            if (auto* transporte = edoc::Transporte()) transporte->EnviarViagemMonitoramento(*this);
        if (utilizaIntegracaoSafeTrace) enviarXmlSafeTrace();
    } catch (const core::Abort&) {
        reselecionarNFe(notas);
        throw;
    } catch (const std::exception& e) {
        reselecionarNFe(notas);
        exibirLog("", TCorLogEDoc::Vermelho);
        exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

namespace edoc_envio {

// The order tab may not send incoming notes and their return notes in one batch.
bool EntradaComDevolucao(db::DataSet& notas) {
    bool entrada = false, devolucao = false;
    for (notas.First(); !notas.Eof(); notas.Next()) {
        const auto tipo = notas.FieldByName("TIPO_DOCUMENTO").AsInteger();
        entrada = entrada || tipo == 0;
        devolucao = devolucao || tipo == 1;
    }
    return entrada && devolucao;
}

}  // namespace edoc_envio

void TF_eDoc::enviarLoteNFe(db::DataSet* notas, TRetornoManager& retorno) {
    try {
        if (numeroAutomatico("NFE") == "1")
            throw core::Exception(
                "Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática ativa no "
                "ManagerEdoc.");
        if (TabSheetOrdemCompra->TabVisible() && edoc_envio::EntradaComDevolucao(*notas)) {
            ui::MessageDlg("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!",
                           ui::MsgDlgType::mtError, ui::mbOK);
            return;
        }
        exibirLog("Montando lote de envio NFe...", TCorLogEDoc::Preto);
        std::vector<std::string> lote;
        const double lote_numero = numeroLote(lote);
        lote.push_back("Formato=tx2");
        TNFe nfe;
        for (notas->First(); !notas->Eof(); notas->Next()) {
            const double id = notas->FieldByName("ID_NOTA_FISCAL").AsFloat();
            nfe.id_nota = static_cast<int>(id);
            nfe.NFe.clear();
            if (notas->FieldByName("FORMA_EMISSAO").AsInteger() == 1) setarContingenciaNFe(nfe);
            setarProcessamento(id);
            validarRegraTransportadora(id);
            atualizarNumeroNFe(notas);
            gerarTX2NFe(nfe);
            lote.insert(lote.end(), nfe.NFe.begin(), nfe.NFe.end());
            exibirLog("NFe " + notas->FieldByName("NUMERO_DOCUMENTO").AsString() + " adicionado ao lote.",
                      TCorLogEDoc::Preto);
        }
        exibirLog("Enviando Lote...aguardando retorno da SEFAZ", TCorLogEDoc::Preto);
        validaException(Manager().enviarLote(edoc::juntarTX2(lote)));
        exibirLog("Processando retorno...", TCorLogEDoc::Preto);
        const std::string resposta = Manager().consultarLote(edoc_envio::TextoNumero(lote_numero));
        try {
            for (const std::string& linha : edoc_envio::Linhas(resposta)) {
                // the company's delimiter: a fixed "|" misses every key of another one
                const std::string chave = edoc_envio::ChaveDaLinha(linha, Manager().delimitador);
                if (chave.empty() || !notas->Locate("CHAVE_ACESSO", core::Variant(chave))) continue;
                const int id = static_cast<int>(notas->FieldByName("ID_NOTA_FISCAL").AsFloat());
                const TFormaEmissao forma = obterFormaEmissao();
                TRetornoManager registro;
                obterRetornoManager(id, chave, registro, false, forma.descricao, linha);
                aplicarRetornoManager(registro, true);
                exibirRetornoManager(registro, "NFe");
                retorno = registro;
            }
        } catch (const core::Abort&) {
            throw;
        } catch (const std::exception& e) {
            throw core::Exception(e.what());
        }
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception(e.what());
    }
}

void TF_eDoc::reenviarNFe(const std::string& id_nota, const std::string& chave, TRetornoManager& retorno) {
    try {
        exibirLog("Envio NFe...", TCorLogEDoc::Preto);
        const double id = core::text::StrToFloat(id_nota);
        std::vector<std::string> lote;
        const double lote_numero = numeroLote(lote);
        lote.push_back("Formato=tx2");
        setarProcessamento(id);
        TNFe nfe;
        nfe.id_nota = static_cast<int>(id);
        nfe.chave_acesso = chave;
        gerarTX2NFe(nfe);
        lote.insert(lote.end(), nfe.NFe.begin(), nfe.NFe.end());
        lote.push_back("ignorarmodo=true");
        exibirLog("Enviando NFe...aguardando retorno da SEFAZ", TCorLogEDoc::Preto);
        validaException(Manager().enviarLote(edoc::juntarTX2(lote)));
        exibirLog("Processando retorno...", TCorLogEDoc::Preto);
        const auto linhas = edoc_envio::Linhas(Manager().consultarLote(edoc_envio::TextoNumero(lote_numero)));
        const std::string linha = linhas.empty() ? std::string() : linhas.front();
        TRetornoManager registro;
        obterRetornoManager(static_cast<int>(id), chave, registro, false, obterFormaEmissao().descricao, linha);
        aplicarRetornoManager(registro, false);
        exibirRetornoManager(registro, "NFe");
        retorno = registro;
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception(e.what());
    }
}

void TF_eDoc::aplicarRetornoManager(TRetornoManager& retorno, bool permiteReenvioEPEC) {
    const double id = retorno.id_documento;
    if (retorno.situacao == "A") {
        setarAutorizada(retorno);
        gravarXmlNFe(retorno);
    } else if (retorno.situacao == "G") {
        denegarNFe(id);
    } else if (retorno.situacao == "P") {
        setarProcessamento(id);
        validarRegraTransportadora(id);
        if (retorno.EPEC && permiteReenvioEPEC) {
            descartarNFe(retorno.chaveAcesso);
            reenviarNFe(edoc_envio::TextoNumero(id), retorno.chaveAcesso, retorno);
        }
    } else if (retorno.situacao == "D") {
        descartarNFe(retorno.chaveAcesso);
        setarDigitacao(id);
        setarFormaEmissao(id, 1);
    } else if (retorno.situacao == "C") {
        // cancelled at the server outside this window: the database cancel runs here once
        setarSituacaoNFeCancelada(id, retorno.chaveAcesso, retorno.protocoloCancelamento, retorno.dataCancelamento, true);
    }
}

void TF_eDoc::descartarNFe(const std::string& chave) {
    try {
        validaException(Manager().descartar(chave));
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Problemas ao descartar NFe do Manager e-Doc!") + e.what());
    }
}

// ---- resolve

void TF_eDoc::btnResolveClick(ui::Component*) {
    edoc_envio::ComControle(*this, "o Evento de Resolver", [this] { resolverFacade(); });
}

void TF_eDoc::resolverNFeFacade(db::DataSet* Q_Notas) {
    RichProgresso->SetText("");
    const int modo = obterFormaEmissao().codigo;
    if (modo != 1 && modo != 3) {
        edoc_envio::Aviso("Atenção! Somente é possível utilizar o Resolve no modo Normal!");
        return;
    }
    try {
        if (!verificaSelecaoEnvio("R")) return;
        if (!Q_Notas->IsEmpty()) consultarStatusServicoNFe();
        for (Q_Notas->First(); !Q_Notas->Eof(); Q_Notas->Next()) {
            const double id = Q_Notas->FieldByName("ID_NOTA_FISCAL").AsFloat();
            const std::string chave = Q_Notas->FieldByName("CHAVE_ACESSO").AsString();
            if (!chave.empty()) {
                TRetornoManager retorno;
                resolverNFe(edoc_envio::TextoNumero(id), chave, retorno);
            } else {
                exibirLog("Resolvendo NFe...", TCorLogEDoc::Preto);
                setarDigitacao(id);
                exibirLog("NFe Resolvida!!", TCorLogEDoc::Preto);
            }
            exibirLog("", TCorLogEDoc::Preto);
        }
        reselecionarNFe(Q_Notas);
        enviarFaturamentoSupplierPay();
        solicitarBoletosSupplierPay();
        capturarTransacoesVendasCartao();
    } catch (const core::Abort&) {
        reselecionarNFe(Q_Notas);
        throw;
    } catch (const std::exception& e) {
        reselecionarNFe(Q_Notas);
        exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

void TF_eDoc::resolverNFe(const std::string& id_nota, const std::string& chave, TRetornoManager& retorno) {
    try {
        const double id = core::text::StrToFloat(id_nota);
        exibirLog("Consultando NFe ...", TCorLogEDoc::Preto);
        consultarNFePorChave(chave, retorno, id);
        const std::string& s = retorno.situacao;
        if (s == "P" || s.empty() || s == "REGISTRADA" || s == "ENVIADA" || s == "RECEBIDA") {
            exibirLog("Setando parâmetros ...", TCorLogEDoc::Preto);
            exibirLog("Resolvendo NFe...", TCorLogEDoc::Preto);
            // no answer (refused, timed out) says nothing of the note: it stays in processing
            const std::string resposta = Manager().resolver(chave);
            try {
                validaException(resposta);
            } catch (const std::exception& e) {
                const std::string mensagem = e.what();
                if (!edoc_envio::Contem(mensagem, "EspdManNFeHandleNotFoundException") &&
                    !edoc_envio::Contem(edoc_envio::Maiusculas(mensagem), "CERTIFICADO VENCIDO")) {
                    descartarNFe(chave);
                    setarFormaEmissao(id, 1);
                }
                setarDigitacao(id);
                throw;
            }
            obterRetornoManager(static_cast<int>(id), chave, retorno, true, "", "");
        }
        exibirLog("Processando retorno...", TCorLogEDoc::Preto);
        aplicarRetornoManager(retorno, true);
        exibirRetornoManager(retorno, "NFe");
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

// ---- the note's TX2 text

std::string TF_eDoc::obterXmlProcessado(const std::string& texto) {
    return edoc::obterXmlProcessado(texto, TabSheetCTe->TabVisible() && PageControl1->ActivePage() == TabSheetCTe);
}

namespace edoc_envio {

// What the note's builder reads of the window.
class JanelaTX2 : public edoc::JanelaTX2NFe {
public:
    explicit JanelaTX2(TF_eDoc& janela) : janela_(janela) {}
    bool impressoraPadraoEscolhida() const override { return janela_.ComboBoxImpressoras->ItemIndex() <= 0; }
    edoc::PreferenciaImpressaoEDoc preferenciaImpressao() const override {
        return janela_.preferenciaImpressaoEdoc();
    }
    int codigoEmpresa() const override {
        return static_cast<int>(janela_.Q_Parametros->FieldByName("CODIGO_EMPRESA").AsInteger());
    }
    std::string versaoXml() const override {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText("SELECT VERSAO_XML FROM ORVEX_NFE.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
        q.ParamByName("CODIGO_EMPRESA").SetAsInteger(codigoEmpresa());
        q.Open();
        return q.IsEmpty() ? std::string() : q.Fields(0).AsString();
    }
    int identificacaoAmbienteNFe() const override {
        return static_cast<int>(janela_.Q_Parametros->FieldByName("IDENTIFICACAO_AMBIENTE_NFE").AsInteger());
    }
    std::string rotuloAmbiente() const override { return janela_.lblAmbiente->Caption(); }
    std::string ambienteDoServidor() override {
        return janela_.ValidarStatusNFeParametros(janela_.Manager().Get("/ManagerAPIWeb/nfce/status")).Ambiente;
    }
    void log(const std::string& texto, TCorLogEDoc cor) override { janela_.exibirLog(texto, cor); }

private:
    TF_eDoc& janela_;
};

}  // namespace edoc_envio

void TF_eDoc::gerarTX2NFe(TNFe& nfe) {
    edoc_envio::JanelaTX2 janela(*this);
    edoc::GeradorTX2NFe(janela).gerarTX2NFe(nfe);
}

void TF_eDoc::gravarTX2NFe(TNFe& nfe) {
    edoc_envio::JanelaTX2 janela(*this);
    edoc::GeradorTX2NFe(janela).gravarTX2NFe(nfe);
}

void TF_eDoc::validarSeriePessoaFisica(int serie, bool pessoaFisica) {
    edoc::validarSeriePessoaFisica(std::to_string(serie), pessoaFisica);
}

void TF_eDoc::gerarTX2AutorizacaoXML(std::vector<std::string>& lista, double id_nota) {
    edoc_envio::JanelaTX2 janela(*this);
    edoc::GeradorTX2NFe(janela).gerarTX2AutorizadosXml(lista, static_cast<int>(id_nota));
}
