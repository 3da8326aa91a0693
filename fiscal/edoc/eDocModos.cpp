// The manager group of the window: the server's status, the emission mode and its contingency
// reason, the pending-EPEC alert, the certificate and the failure panel.
#include <string>
#include <vector>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/ModoEmissao.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"

namespace edoc_modos {

constexpr const char* kTextoPendentes = "Documentos em Contingência não Autorizados: %s (Transmitir)";
constexpr const char* kFalhaComunicacao =
    "Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo.";
constexpr int kEntradaFSDA = 1;

bool PaisSemStatus() { return RetornaConfig("CODIGO_PAIS_EMPRESA").AsString() == "5860"; }

void Aviso(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK); }

core::Variant Valor(const std::string& sql, const char* parametro, const core::Variant& valor) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    q.ParamByName(parametro).SetValue(valor);
    q.Open();
    return q.IsEmpty() ? core::Variant() : q.Fields(0).Value();
}

}  // namespace edoc_modos

// ---- status

void TF_eDoc::btnAtualizaStatusClick(ui::Component*) { atualizarStatusFacade(); }

void TF_eDoc::consultarStatusServicoNFe() {
    if (edoc_modos::PaisSemStatus() || !btnAtualizaStatus->Enabled()) return;
    const std::string modoAtual = obterFormaEmissao().descricao;
    if (modoAtual == "FS-DA" || modoAtual == "EPEC") return;
    try {
        btnAtualizaStatus->SetEnabled(false);
        exibirLog("Consultando Status do Serviço...", TCorLogEDoc::Preto);
        const std::string resposta = Manager().status();
        if (certificadoVencido(resposta)) return;
        carregarModosNFe();
        const std::string modo = validarStatus(resposta);
        TimerAtualizaStatus->SetEnabled(false);
        if (core::text::UpperCase(modo) != "EPEC") {
            validaException(resposta);
            TimerAtualizaStatus->SetEnabled(true);
        }
        RichProgresso->SetText("");
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception(e.what());
    }
}

std::string TF_eDoc::validarStatus(const std::string& retorno) {
    const edoc::StatusServico status = edoc::lerStatusServico(retorno);
    lblAmbiente->SetCaption(status.ambiente);
    if (status.indiceModo >= 0 && status.indiceModo < comboModo->Items().Count())
        comboModo->SetItemIndex(status.indiceModo);
    GroupBoxMotivoContingencia->SetVisible(comboModo->ItemIndex() > 0);
    lblScan->SetCaption(status.scan);
    lblSefaz->SetCaption(status.sefaz);
    return status.modo;
}

bool TF_eDoc::certificadoVencido(const std::string& retorno) { return verificarCertificadoVencido(retorno); }

void TF_eDoc::verificarComunicacaoManager() {
    try {
        Manager().Get("/ManagerAPIWeb/nfe/modo");
        exibirFalhaComunicacao(false, "");
        atualizarStatusFacade();
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception&) {
        FSemControle = true;
        exibirFalhaComunicacao(true, edoc_modos::kFalhaComunicacao);
    }
}

void TF_eDoc::VerificaVencimentoCertificado(const std::string& tipoDocumento) {
    lblVerificaCertificado->SetCaption("");
    try {
        const auto valor = [this](const char* coluna) { return Q_Parametros->FieldByName(coluna).AsString(); };
        const std::string diasAviso = valor("QTD_DIAS_NOTIFICACAO");
        std::string consulta = "GETVENCIMENTOCERTIFICADO";
        // values URL-encoded: a city of two words broke the request line
        if (tipoDocumento == "nfse") consulta += "&nomecidade=" + EncodeURLText(valor("CIDADE"));
        consulta += "&Grupo=" + EncodeURLText(valor("EDOC_GRUPO")) + "&CNPJ=" + EncodeURLText(valor("CNPJ"));
        const std::string resposta = core::text::Trim(Manager().Get("/ManagerAPIWeb/" + tipoDocumento + "/modo", consulta));
        validaException(resposta);
        if (resposta.empty()) {
            lblVerificaCertificado->SetCaption("Data de Validade do Certificado não encontrada!");
            return;
        }
        // one label for both: the notice shows, the date stays in its hint
        lblVerificaCertificado->SetHint(resposta);
        const double dias = edoc_modos::Valor(
            "SELECT TRUNC(TO_DATE(SUBSTR(:VALIDADE, 1, 10), 'dd/mm/yyyy')) - TRUNC(SYSDATE) DIAS FROM DUAL",
            "VALIDADE", core::Variant(resposta)).AsFloat();
        const double aviso = diasAviso.empty() ? 50 : core::text::StrToFloat(diasAviso);
        std::string texto;
        if (dias < 0)
            texto = "O Certificado Digital expirou!";
        else if (dias == 0)
            texto = "O Certificado Digital Vence Hoje!";
        else if (dias < aviso)
            texto = "Faltam " + core::text::FormatFloat("0", dias) + " Dia(s) para vencer o Certificado Digital!";
        lblVerificaCertificado->SetCaption(texto);
        lblVerificaCertificado->GetFont().FontColor = texto.empty() ? ui::clMaroon : ui::clRed;
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        ui::MessageDlg("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r\n" +
                           std::string(e.what()),
                       ui::MsgDlgType::mtError, ui::mbOK);
    }
}

// ---- modes

void TF_eDoc::carregarModosNFe() {
    db::Query* ativa = queryAtiva();
    if (ativa && ativa->Active() && !ativa->IsEmpty()) {
        Q_Parametros->Close();
        Q_Parametros->ParamByName("codigo_empresa").SetValue(ativa->FieldByName("codigo_empresa").Value());
        Q_Parametros->Open();
    }
    const std::string svc = Q_Parametros->Active() ? Q_Parametros->FieldByName("SVC").AsString() : "SVC-AN";
    const int anterior = comboModo->ItemIndex();
    comboModo->Items().Clear();
    for (const std::string& modo : edoc::modosNFe(svc)) comboModo->Items().Add(modo);
    comboModo->SetItemIndex(anterior >= 0 && anterior < comboModo->Items().Count() ? anterior : 0);
    comboModo->SetTag(comboModo->ItemIndex());
    desabilitarItemModo(comboModo, edoc_modos::kEntradaFSDA, true);
}

TFormaEmissao TF_eDoc::obterFormaEmissao() {
    return edoc::formaEmissaoDoModo(comboModo->ItemIndex(), comboModo->Text(), obterMotivoContingencia());
}

std::string TF_eDoc::obterMotivoContingencia() { return ComboBoxMotivoContingencia->Text(); }

void TF_eDoc::carregarMotivosContingencia(const std::string& motivos) {
    ComboBoxMotivoContingencia->Items().Clear();
    ComboBoxMotivoContingencia->SetText("");
    for (const std::string& motivo : edoc::motivosContingencia(motivos)) ComboBoxMotivoContingencia->Items().Add(motivo);
    ComboBoxMotivoContingencia->SetItemIndex(-1);
}

void TF_eDoc::comboModoCloseUp(ui::Component*) {
    if (!vPermiteContigenciaFSDA && comboModo->ItemIndex() == edoc_modos::kEntradaFSDA) {
        comboModo->SetItemIndex(0);
        edoc_modos::Aviso("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.");
        throw core::Abort();
    }
    if (ui::MessageDlg("Deseja realmente mudar o Modo de Transmissão?", ui::MsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo) == ui::mrYes)
        alterarModoFacade(comboModo->Text());
}

void TF_eDoc::comboModoChange(ui::Component*) {
    if (vPermiteContigenciaFSDA) return;
    if (!comboModo->ItemEnabled(comboModo->ItemIndex()))
        comboModo->SetItemIndex(static_cast<int>(comboModo->Tag()));
    else
        comboModo->SetTag(comboModo->ItemIndex());
}

void TF_eDoc::comboModoDrawItem(ui::Component*, int Index, ui::DrawItemState& State) {
    if (vPermiteContigenciaFSDA) return;
    if (!comboModo->ItemEnabled(Index))
        State.FontColor = ui::clGray;
    else
        State.FontColor = State.Selected ? ui::clWhite : ui::clBlack;
}

void TF_eDoc::alterarModoEmissaoNFe(const std::string& modo) {
    try {
        const std::string traduzido = edoc::traduzirModo(modo);
        RichProgresso->SetText("");
        exibirLog("Solicitando alteração de modo ...", TCorLogEDoc::Preto);
        const std::string resposta = Manager().alterarModo(traduzido);
        exibirLog("recuperando retorno ...", TCorLogEDoc::Preto);
        validaException(resposta);
        validarModo(resposta);
        if (core::text::UpperCase(modo) != "NORMAL") {
            GroupBoxMotivoContingencia->SetVisible(true);
            ui::MessageDlg("Modo de Emissão alterado com sucesso para Contingência " + modo +
                               "\rInforme o Motivo da Contingência.",
                           ui::MsgDlgType::mtInformation, ui::mbOK);
        } else {
            GroupBoxMotivoContingencia->SetVisible(false);
            ui::MessageDlg("Modo de Emissão alterado com sucesso para " + modo, ui::MsgDlgType::mtInformation, ui::mbOK);
        }
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(e.what(), TCorLogEDoc::Vermelho);
        ui::MessageDlg("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" +
                           std::string(e.what()),
                       ui::MsgDlgType::mtError, ui::mbOK);
        // the box shows the server's real mode again
        atualizarStatusFacade();
    }
}

void TF_eDoc::validarModo(const std::string& retorno) {
    const std::string& d = Manager().delimitador;
    const size_t onde = d.empty() ? std::string::npos : retorno.find(d);
    exibirLog(core::text::Trim(onde == std::string::npos ? retorno : retorno.substr(onde + d.size())),
              TCorLogEDoc::Preto);
}

bool TF_eDoc::permiteContingenciaFSDA(double codigo_empresa) {
    const core::Variant permite = edoc_modos::Valor(
        "SELECT NVL(PERMITE_CONTIGENCIA_FSDA, 1) FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
        "CODIGO_EMPRESA", core::Variant(codigo_empresa));
    return permite.IsNull() || permite.AsInteger() == 1;
}

// ---- contingency control

void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao& forma) {
    if (!Q_Parametros->Active()) {
        db::Query* ativa = queryAtiva();
        Q_Parametros->ParamByName("codigo_empresa").SetValue(ativa->FieldByName("codigo_empresa").Value());
        Q_Parametros->Open();
    }
    if (forma.codigo != 1 || Q_Parametros->IsEmpty() || Q_Parametros->FieldByName("ATIVA_CONTROLE_EPEC").AsInteger() != 1)
        return;
    const double pendentes = edoc_modos::Valor(
        "SELECT COUNT(*) FROM ORVEX_NFE.NOTA_FISCAL WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"
        " AND CHAVE_ACESSO IS NOT NULL AND SUBSTR(CHAVE_ACESSO, 21, 2) = '55'"
        " AND SITUACAO = 'P' AND FORMA_EMISSAO = '4'",
        "CODIGO_EMPRESA", Q_Parametros->FieldByName("CODIGO_EMPRESA").Value()).AsFloat();
    lblTextoDocumentosPendentes->SetCaption(
        SubstituiTexto(edoc_modos::kTextoPendentes, "%s", core::text::FormatFloat("0", pendentes)));
    pnlAlerta->SetVisible(pendentes > 0);
    pnlAlerta->SetEnabled(pnlAlerta->Visible());
}

void TF_eDoc::HabilitarControleContingenciaEPEC(bool habilita) {
    if (!Q_Parametros->Active()) {
        db::Query* ativa = queryAtiva();
        Q_Parametros->ParamByName("codigo_empresa").SetValue(ativa->FieldByName("codigo_empresa").Value());
        Q_Parametros->Open();
    }
    if (Q_Parametros->IsEmpty() || Q_Parametros->FieldByName("ATIVA_CONTROLE_EPEC").AsInteger() != 1) {
        TimerStandBy->SetEnabled(false);
        return;
    }
    const double intervalo = Q_Parametros->FieldByName("CONTROLE_EPEC_INTERVALO").AsFloat();
    if (intervalo <= 0) {
        TimerStandBy->SetEnabled(false);
        edoc_modos::Aviso(
            "Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!");
        throw core::Abort();
    }
    TimerStandBy->SetInterval(static_cast<unsigned>(intervalo * 60000));
    TimerStandBy->SetEnabled(habilita);
}

void TF_eDoc::btnContingenciaClick(ui::Component*) {
    if (core::text::UpperCase(obterFormaEmissao().descricao) != "NORMAL") {
        edoc_modos::Aviso(
            "A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique");
        throw core::Abort();
    }
    abrirContingenciaEPEC();
}
