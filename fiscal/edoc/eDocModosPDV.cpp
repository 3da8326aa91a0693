// The manager's public mode operations: the NF-e and NFC-e status readers and queries, mode
// changes by code or name, the MDF-e mode, the terminals' emission type and its log, and the
// point-of-sale connection they may run over.
#include <string>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/ModoEmissao.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/EstadoModulo.h"
#include "framework/ORVEX.h"
#include "integrations/LogIntegracao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"

namespace edoc_modos_pdv {

constexpr const char* kAliasPDV = "DBXConnection";

void LogEm(ui::RichEdit* log, const std::string& texto) {
    if (!log) return;
    log->AddLine(texto);
    ModuleApplication().ProcessMessages();
}

void Erro(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK); }

// A status query's failure reaches the caller as a plain failure with the same message.
[[noreturn]] void Relanca(const std::exception& e) { throw core::Exception(e.what()); }

// Both terminal blocks: in one anonymous block that commits only when it completes.
const char* const kAtualizaPDVs =
    "BEGIN"
    " UPDATE ORVEX_PDV.PDV SET TIPO_EMISSAO = :TIPO_EMISSAO,"
    " CONTINGENCIA_DATA = CASE WHEN :TEM_DATA = 1 THEN ORVEX_PDV.FORMAT_DATE_PDV(:DATA_CONTINGENCIA) END,"
    " CONTINGENCIA_MOTIVO = :MOTIVO"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ATIVO = 1;"
    " COMMIT;"
    " END;";
const char* const kLogTipoEmissao =
    "BEGIN"
    " FOR P IN (SELECT SEQUENCIAL_PDV, CONTINGENCIA_DATA FROM ORVEX_PDV.PDV"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ATIVO = 1 AND MODO_INTEGRACAO = 'ONLINE'"
    " ORDER BY SEQUENCIAL_PDV) LOOP"
    " INSERT INTO ORVEX_PDV.PDV_LOG_TIPO_EMISSAO (ID_PDV_LOG_TIPO_EMISSAO, SEQUENCIAL_PDV, DATA, MOTIVO,"
    " TIPO_EMISSAO, USUARIO, ID_USUARIO, CONTINGENCIA_FORMA)"
    " VALUES (ORVEX_PDV.SQ_PDV_LOG_TIPO_EMISSAO.NEXTVAL, P.SEQUENCIAL_PDV, NVL(P.CONTINGENCIA_DATA, SYSDATE),"
    " CASE WHEN P.SEQUENCIAL_PDV = :SEQUENCIAL_PDV THEN :MOTIVO"
    " ELSE SUBSTR('Tipo Emissão Alterado pelo PDV:  ' || :SEQUENCIAL_PDV || ' Motivo: ' || :MOTIVO, 1, 256) END,"
    " :TIPO_EMISSAO, :USUARIO, :ID_USUARIO, :CONTINGENCIA_FORMA);"
    " END LOOP;"
    " COMMIT;"
    " END;";

}  // namespace edoc_modos_pdv

// ---- the point-of-sale connection

void TF_eDoc::FechaConexaoPDV::operator()(db::Database* d) const {
    d->AfterConnect = nullptr;
    d->Close();
    delete d;
}

db::Database& TF_eDoc::ConexaoPDV() {
    if (!conexaoPDV_) {
        conexaoPDV_.reset(new db::Database());
        conexaoPDV_->SetName(edoc_modos_pdv::kAliasPDV);
        conexaoPDV_->SetDriverName("Ora");
        conexaoPDV_->AfterConnect = [](db::Database& d) { integracao::HabilitaPapel(d.GetConnection(), true); };
        conexaoPDV_->SetDatabaseName(edoc_modos_pdv::kAliasPDV);
    }
    if (!conexaoPDV_->Connected()) integracao::AbreSessaoPropria(*conexaoPDV_);
    return *conexaoPDV_;
}

// ---- MDF-e

void TF_eDoc::alterarModoEmissaoMDFe(const std::string& modo) {
    try {
        RichProgresso->SetText("");
        exibirLog("Solicitando alteração de modo ...", TCorLogEDoc::Preto);
        const std::string resposta = Manager().Get("/ManagerAPIWeb/mdfe/modo", "Modo=" + EncodeURLText(modo));
        exibirLog("recuperando retorno ...", TCorLogEDoc::Preto);
        validaException(resposta);
        validarModo(resposta);
        if (core::text::UpperCase(modo) != "NORMAL") {
            GroupBoxMotivoContingencia->SetVisible(true);
            ui::MessageDlg("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência.",
                           ui::MsgDlgType::mtInformation, ui::mbOK);
        } else {
            GroupBoxMotivoContingencia->SetVisible(false);
            ui::MessageDlg("Modo de Emissão alterado com sucesso para Normal", ui::MsgDlgType::mtInformation, ui::mbOK);
        }
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        edoc_modos_pdv::Erro("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" +
                             std::string(e.what()));
        consultarStatusServicoMDFe();
    }
}

void TF_eDoc::consultarStatusServicoMDFe() {
    if (!btnAtualizaStatus->Enabled()) return;
    try {
        btnAtualizaStatus->SetEnabled(false);
        exibirLog("Consultando Status do Serviço...", TCorLogEDoc::Preto);
        const std::string resposta = Manager().Get("/ManagerAPIWeb/mdfe/status");
        if (verificarCertificadoVencido(resposta)) return;
        validaException(resposta);
        const TStatusNFCe status = ValidarStatusNFeParametros(resposta);
        lblAmbiente->SetCaption(status.Ambiente);
        lblScan->SetCaption(status.SitScan);
        lblSefaz->SetCaption(status.SitSefaz);
        RichProgresso->SetText("");
        TimerAtualizaStatus->SetEnabled(true);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        edoc_modos_pdv::Relanca(e);
    }
}

// ---- status readers and queries

TStatusNFCe TF_eDoc::ValidarStatusNFCe(const std::string& retorno) { return edoc::lerStatusNFCe(retorno, true); }

TStatusNFCe TF_eDoc::ValidarStatusNFeParametros(const std::string& retorno) {
    return edoc::lerStatusNFCe(retorno, false);
}

TStatusNFCe TF_eDoc::ConsultarStatusNFCe(ui::RichEdit* log) {
    try {
        edoc_modos_pdv::LogEm(log, "Consultando Status do Serviço...");
        const std::string resposta = Manager().Get("/ManagerAPIWeb/nfce/status");
        const TStatusNFCe status = ValidarStatusNFCe(resposta);
        edoc_modos_pdv::LogEm(log, "   " + resposta);
        return status;
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        edoc_modos_pdv::Relanca(e);
    }
}

TStatusNFCe TF_eDoc::ConsultarStatusNFe(ui::RichEdit* log) {
    try {
        const std::string resposta = Manager().Get("/ManagerAPIWeb/nfe/status");
        TStatusNFCe status;
        if (!verificarCertificadoVencido(resposta)) {
            validaException(resposta);
            status = ValidarStatusNFeParametros(resposta);
        }
        edoc_modos_pdv::LogEm(log, "   " + resposta);
        return status;
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        edoc_modos_pdv::Relanca(e);
    }
}

std::string TF_eDoc::ConsultarStatusNFeParametros() {
    const std::string resposta = Manager().Get("/ManagerAPIWeb/nfe/status");
    if (!verificarCertificadoVencido(resposta)) validaException(resposta);
    return resposta;
}

// A server that does not answer is not active either.
bool TF_eDoc::verificarManagerAtivoNFCe() {
    try {
        return !validaExceptionSemRetornarExcecao(Manager().Get("/ManagerAPIWeb/nfce/modo"));
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

std::string TF_eDoc::ConsultaFormaEmissaoNFCE() { return Manager().Get("/ManagerAPIWeb/nfce/modo", "GetConfig=1"); }

std::string TF_eDoc::ConsultaFormaEmissaoNFE() { return Manager().Get("/ManagerAPIWeb/nfe/modo", "GetConfig=1"); }

// ---- mode changes by code or name: an error reply is a failure, never a success

void TF_eDoc::SetarModoManagerNFCe(const std::string& codigo) {
    try {
        const std::string resposta =
            Manager().Get("/ManagerAPIWeb/nfce/modo", "modo=" + EncodeURLText(edoc::modoManagerNFCe(codigo)));
        validaException(resposta);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        edoc_modos_pdv::Erro("Problemas ao alterar Modo!\r" + std::string(e.what()));
    }
}

void TF_eDoc::AlterarModoNFeParametros(const std::string& nome) {
    if (nome.empty()) return;
    try {
        const std::string valor = nome == "FS-DA" ? "FSDA" : nome;
        const std::string resposta = Manager().Get("/ManagerAPIWeb/nfe/modo", "Modo=" + EncodeURLText(valor));
        validaException(resposta);
        ui::MessageDlg(edoc::mensagemModoAlterado(nome), ui::MsgDlgType::mtInformation, ui::mbOK);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        edoc_modos_pdv::Erro("Problemas ao alterar Modo!\r" + std::string(e.what()));
    }
}

// ---- the terminals

namespace edoc_modos_pdv {
// The statement goes over the terminals' own connection or over the plant's database.
void PelaConexao(TF_eDoc& edoc, db::Query& q, TTipoConexao conexao) {
    if (conexao == tcDBE) {
        edoc.ConexaoPDV();
        q.SetDatabaseName(kAliasPDV);
    } else {
        q.SetDatabaseName("Data_Base");
    }
}
}  // namespace edoc_modos_pdv

void TF_eDoc::AtualizarTipoEmissaoPDVs(const std::string& tipoEmissao, TTipoConexao conexao,
                                       double dataHoraContingencia, const std::string& motivo,
                                       double codigo_empresa) {
    db::Query q;
    edoc_modos_pdv::PelaConexao(*this, q, conexao);
    q.SQL().SetText(edoc_modos_pdv::kAtualizaPDVs);
    const bool temData = dataHoraContingencia > 0;
    q.ParamByName("TIPO_EMISSAO").SetValue(core::Variant(tipoEmissao));
    q.ParamByName("TEM_DATA").SetValue(core::Variant(temData ? 1LL : 0LL));
    q.ParamByName("DATA_CONTINGENCIA")
        .SetValue(temData ? core::Variant(core::text::FormatDateTime("dd/mm/yyyy hh:nn:ss", core::DateTime(dataHoraContingencia)))
                          : core::Variant(std::string()));
    q.ParamByName("MOTIVO").SetValue(core::Variant(motivo));
    q.ParamByName("CODIGO_EMPRESA").SetValue(core::Variant(codigo_empresa));
    q.ExecSQL();
}

void TF_eDoc::InserirLogTipoEmissao(const std::string& motivo, const std::string& usuario, TTipoConexao conexao,
                                    const std::string& formaContingencia, double codigo_empresa, double id_usuario,
                                    const std::string& tipoEmissao, double sequencial_pdv) {
    db::Query q;
    edoc_modos_pdv::PelaConexao(*this, q, conexao);
    q.SQL().SetText(edoc_modos_pdv::kLogTipoEmissao);
    q.ParamByName("CODIGO_EMPRESA").SetValue(core::Variant(codigo_empresa));
    q.ParamByName("SEQUENCIAL_PDV").SetValue(core::Variant(static_cast<long long>(sequencial_pdv)));
    q.ParamByName("MOTIVO").SetValue(core::Variant(motivo));
    q.ParamByName("TIPO_EMISSAO").SetValue(core::Variant(tipoEmissao));
    q.ParamByName("USUARIO").SetValue(core::Variant(usuario));
    q.ParamByName("ID_USUARIO").SetValue(core::Variant(id_usuario));
    q.ParamByName("CONTINGENCIA_FORMA").SetValue(core::Variant(formaContingencia));
    q.ExecSQL();
}

void TF_eDoc::CarregarMotivosContingenciaNFCe(ui::ComboBox* combo) {
    if (!combo) return;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT EDOC_MOTIVOS_CONTINGENCIA FROM ORVEX_PDV.PARAMETRO_EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    const core::Variant empresa =
        Q_Parametros->Active() ? Q_Parametros->FieldByName("CODIGO_EMPRESA").Value() : core::Variant();
    q.ParamByName("CODIGO_EMPRESA").SetValue(empresa.IsNull() ? RetornaEmpresa() : empresa);
    q.Open();
    combo->Items().Clear();
    if (!q.IsEmpty())
        for (const std::string& motivo : edoc::motivosContingencia(q.Fields(0).AsString())) combo->Items().Add(motivo);
    combo->SetItemIndex(-1);
}
