// Cancelling the ticked authorised notes: the selection checks, the cancellation window, the
// database cancel and the server's cancel in one transaction, and the protocol, date and XML
// of the cancellation written into the note. The voiding window opens from here too.
#include <memory>
#include <string>
#include <vector>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/DadosCancelamento.h"
#include "fiscal/edoc/Inutilizacao_eDoc.h"
#include "fiscal/edoc/eDoc.h"
#include "fiscal/edoc/eDocCancelamento.h"
#include "framework/Consultas.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Interaction.h"

namespace edoc_cancelamento_nfe {

void Aviso(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK); }

std::string OitoDigitos(const std::string& numero) {
    const std::string t = core::text::Trim(numero);
    return t.size() >= 8 ? t : std::string(8 - t.size(), '0') + t;
}

std::string Texto(const db::DataSet& q, const char* campo) {
    const db::Field* f = q.FindField(campo);
    return f ? f->AsString() : std::string();
}

double Numero(const db::DataSet& q, const char* campo) {
    const db::Field* f = q.FindField(campo);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// The checks after the walk over the selection, in their order: the first that holds ends
// the action with its warning.
struct ContagemSelecao {
    std::vector<std::string> naoAutorizadas;
    int notas = 0;
    int scan = 0;
};

struct RegraSelecao {
    bool (*recusa)(TF_eDoc&, const ContagemSelecao&);
    std::string (*mensagem)(const ContagemSelecao&);
};

const RegraSelecao kRegrasSelecao[] = {
    {[](TF_eDoc&, const ContagemSelecao& c) { return !c.naoAutorizadas.empty(); },
     [](const ContagemSelecao& c) {
         std::string numeros;
         for (const std::string& n : c.naoAutorizadas) numeros += (numeros.empty() ? "" : ",") + n;
         return "Não é permitido o cancelamento da(s) nota(s) " + numeros +
                " pois somente é permitido o cancelamento de notas fiscais Autorizadas! ";
     }},
    {[](TF_eDoc&, const ContagemSelecao& c) { return c.notas == 0; },
     [](const ContagemSelecao&) { return std::string("Atenção! Selecione uma nota para prosseguir! "); }},
    {[](TF_eDoc& j, const ContagemSelecao& c) { return c.scan > 0 && j.obterFormaEmissao().codigo != 3; },
     [](const ContagemSelecao&) {
         return std::string(
             "Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em "
             "Contigência SCAN ");
     }},
    {[](TF_eDoc& j, const ContagemSelecao&) { return j.V_ValidaSigSifApuracaoFechamentoAbate; },
     [](const ContagemSelecao&) {
         return std::string(
             "Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja "
             "necessário reabra a apuração.!");
     }},
    {[](TF_eDoc& j, const ContagemSelecao&) { return j.V_ExistGuiaRecolhimento; },
     [](const ContagemSelecao&) {
         return std::string(
             "Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
             "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir com o "
             "cancelamento.");
     }},
};

// Whether an outgoing note is among the ticked ones ("1"), which tells the window whether a
// reprint applies.
std::string& NotaSaidaSelecionada() {
    static std::string valor = "0";
    return valor;
}

// The part of the cancellation reply after its second delimiter.
std::string TerceiraParte(const std::string& retorno, const std::string& delimitador) {
    if (delimitador.empty()) return {};
    const size_t primeiro = retorno.find(delimitador);
    if (primeiro == std::string::npos) return {};
    const size_t segundo = retorno.find(delimitador, primeiro + delimitador.size());
    if (segundo == std::string::npos) return {};
    return retorno.substr(segundo + delimitador.size());
}

// The cancellation XML out of the consultation's reply: the wrapper's first nine characters
// dropped, cut after the closing tag.
std::string XmlCancelamento(const std::string& resposta) {
    static const std::string fim = "</procCancNFe>";
    std::string xml = resposta.size() > 9 ? resposta.substr(9) : std::string();
    const size_t p = xml.find(fim);
    if (p != std::string::npos) xml.resize(p + fim.size());
    return xml;
}

}  // namespace edoc_cancelamento_nfe

void TF_eDoc::verificaSelecaoCancelamento(db::DataSet* Q) {
    using namespace edoc_cancelamento_nfe;
    NotaSaidaSelecionada() = "0";
    ContagemSelecao c;
    if (Q && Q->Active()) {
        for (Q->First(); !Q->Eof(); Q->Next()) {
            const std::string numero = Texto(*Q, "NUMERO_DOCUMENTO");
            if (VerificaBO(static_cast<int>(Numero(*Q, "ID_NOTA_FISCAL")))) {
                ui::MessageDlg("Nota fiscal [" + OitoDigitos(numero) + "] \r" +
                                   "contem Ocorrencia de Devolução não podendo ser cancelada!",
                               ui::MsgDlgType::mtInformation, ui::mbOK);
                continue;
            }
            if (Texto(*Q, "SITUACAO") != "A") c.naoAutorizadas.push_back(numero);
            if (Texto(*Q, "TIPO_DOCUMENTO") == "1") NotaSaidaSelecionada() = "1";
            ++c.notas;
            if (Numero(*Q, "FORMA_EMISSAO") == 3) ++c.scan;
        }
    }
    for (const RegraSelecao& regra : kRegrasSelecao) {
        if (!regra.recusa(*this, c)) continue;
        Aviso(regra.mensagem(c));
        throw core::Abort();
    }
}

void TF_eDoc::gerenciaCancelamento(db::DataSet* Q) {
    using namespace edoc_cancelamento_nfe;
    const double empresa = Q_Parametros->Active() ? Numero(*Q_Parametros, "CODIGO_EMPRESA") : 0;
    Q_ParametrosVendas->Close();
    Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    Q_ParametrosVendas->Open();
    {
        ui::Owned<TF_eDocCancelamento> dialogo(ui::Create<TF_eDocCancelamento>(this));
        dialogo->Prepara(Q_NFeSelecionada, TabSheetRomaneio->TabVisible(),
                         Numero(*Q_ParametrosVendas, "UTILIZA_NFE"));
        dialogo->MemoJustificativaCancelamento->SetText("");
        dialogo->validaReimpressao(NotaSaidaSelecionada());
        dialogo->imprime = imprimeCancelamento;
        dialogo->ShowModal();
    }
    if (!edoc::dadosCancelamentoRegistrados().cancelamentoNota) return;
    consultarStatusServicoNFe();
    const bool utilizaNFe = Numero(*Q_ParametrosVendas, "UTILIZA_NFE") != 0;
    if (Q && Q->Active()) {
        for (Q->First(); !Q->Eof(); Q->Next()) {
            // the check skipped a note with a return occurrence: it is not cancelled either
            if (VerificaBO(static_cast<int>(Numero(*Q, "ID_NOTA_FISCAL")))) continue;
            if (utilizaNFe) cancelarNFe(Texto(*Q, "CHAVE_ACESSO"), Numero(*Q, "ID_NOTA_FISCAL"));
            else cancelarNotaImpressa(Numero(*Q, "ID_NOTA_FISCAL"));
        }
    }
    reselecionarNFe(Q);
}

void TF_eDoc::cancelarNFe(const std::string& chave, double id_nota) {
    using namespace edoc_cancelamento_nfe;
    db::Database& base = Q_cancelamento->GetDatabase();
    try {
        Q_cancelamento->Close();
        Q_cancelamento->ParamByName("ID_NOTA_FISCAL").SetAsFloat(id_nota);
        Q_cancelamento->Open();
        if (Texto(*Q_cancelamento, "SITUACAO") != "A") {
            Aviso("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!");
            return;
        }
        // an active MDF-e holding the note comes with the cargo manifests; none holds it yet
        setarProcessamento(id_nota);
        vMensagemCancelamento.clear();
        if (edoc::dadosCancelamentoRegistrados().cancelamentoNota) {
            exibirLog("Configurando Cancelamento...", TCorLogEDoc::Preto);
            if (!base.InTransaction()) base.StartTransaction();
            const double dataCancelamento = Q_cancelamento->FieldByName("DATA_CANCELAMENTO").AsFloat();
            cancelarNFeBanco(static_cast<int>(id_nota), dataCancelamento);
            const bool nfse = emModoNFSe();
            const std::string cnpj = Texto(*Q_Parametros, "CNPJ"), grupo = Texto(*Q_Parametros, "EDOC_GRUPO");
            edoc::ClienteManager::Campos campos;
            if (nfse)
                campos = {{"NomeCidade", Texto(*Q_Parametros, "CIDADE")},
                          {"SerieRPS", Texto(*Q_cancelamento, "SERIE")},
                          {"NumRPS", Texto(*Q_cancelamento, "NUMERO_DOCUMENTO")},
                          {"IDIntegracao", core::Variant(id_nota).AsString()},
                          {"CNPJ", cnpj},
                          {"Grupo", grupo}};
            else
                campos = {{"ChaveNota", chave},
                          {"Justificativa", edoc::dadosCancelamentoRegistrados().justificativa},
                          {"CNPJ", cnpj},
                          {"Grupo", grupo}};
            exibirLog("Carregando dados Cancelamento...", TCorLogEDoc::Preto);
            const std::string resposta =
                Manager().Post(nfse ? "/ManagerAPIWeb/nfse/cancela" : "/ManagerAPIWeb/nfe/cancela", campos);
            exibirLog("Recebendo Retorno...", TCorLogEDoc::Preto);
            validaException(resposta);
            TRetornoManager registro = validaRetornoCancelamento(resposta, chave, id_nota);
            if (nfse) {
                registro.situacao = "C";
                registro.protocoloCancelamento.clear();
                registro.dataCancelamento = core::Variant(notas::Consulta("SELECT TRUNC(SYSDATE) FROM DUAL")).AsString();
                vMensagemCancelamento = "Cancelamento de NFSe feito com sucesso!";
            }
            if (registro.situacao != "C") {
                base.Rollback();
                exibirLog("", TCorLogEDoc::Verde);
            } else {
                base.Commit();
                if (!nfse) {
                    setarSituacaoNFeCancelada(id_nota, chave, registro.protocoloCancelamento, registro.dataCancelamento,
                                              false);
                    supplierPayCancelamento(id_nota);
                }
                exibirLog("", TCorLogEDoc::Verde);
            }
            exibirLog(vMensagemCancelamento, TCorLogEDoc::Verde);
            vMensagemCancelamento.clear();
        }
    } catch (const core::Abort&) {
        if (base.InTransaction()) base.Rollback();
        throw;
    } catch (const std::exception& e) {
        const std::string mensagem = e.what();
        if (!Q_ParametrosVendas->Active()) Q_ParametrosVendas->Open();
        if (Numero(*Q_ParametrosVendas, "UTILIZA_NFE") != 0)
            ui::MessageDlg(std::string("Ocorreu um erro durante o cancelamento da NFe.") + "\r" +
                               "Verifique a mensagem destacada em vermelho no campo \"Progresso\" !",
                           ui::MsgDlgType::mtError, ui::mbOK);
        else
            ui::MessageDlg(std::string("Ocorreu um erro durante o cancelamento da NFe.") + "\r" +
                               "Segue abaixo o erro retornado." + "\r" + mensagem,
                           ui::MsgDlgType::mtError, ui::mbOK);
        if (base.InTransaction()) base.Rollback();
        throw core::Exception(mensagem);
    }
}

TRetornoManager TF_eDoc::validaRetornoCancelamento(const std::string& retorno, const std::string& chave,
                                                   double id_nota) {
    vMensagemCancelamento = edoc_cancelamento_nfe::TerceiraParte(retorno, Manager().delimitador);
    TRetornoManager registro;
    consultarNFePorChave(chave, registro, id_nota);
    return registro;
}

std::string TF_eDoc::obterXmlCancelamento(const std::string& chave) {
    try {
        const std::string resposta = Manager().consultarXmlCancelamento(chave);
        validaException(resposta);
        return edoc_cancelamento_nfe::XmlCancelamento(resposta);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception&) {
        return {};
    }
}

void TF_eDoc::setarSituacaoNFeCancelada(double id_nota_fiscal, const std::string& chave_acesso,
                                        const std::string& numero_protocolo_cancelamento,
                                        const std::string& data_cancelamento, bool cancelarNoBanco) {
    using namespace edoc_cancelamento_nfe;
    try {
        if (!Q_cancelamento->Active() || Texto(*Q_cancelamento, "CHAVE_ACESSO") != chave_acesso) {
            Q_cancelamento->Close();
            Q_cancelamento->ParamByName("ID_NOTA_FISCAL").SetAsFloat(id_nota_fiscal);
            Q_cancelamento->Open();
        }
        const std::string xml = obterXmlCancelamento(chave_acesso);
        if (cancelarNoBanco) {
            // learnt from a consultation: nothing the clerk typed for an earlier cancellation
            // (reception, destination, motive) belongs to this note
            const edoc::DadosCancelamento digitados = edoc::dadosCancelamentoRegistrados();
            edoc::dadosCancelamentoRegistrados() = edoc::DadosCancelamento{};
            try {
                cancelarNFeBanco(static_cast<int>(id_nota_fiscal),
                                 Q_cancelamento->FieldByName("DATA_CANCELAMENTO").AsFloat());
            } catch (...) {
                edoc::dadosCancelamentoRegistrados() = digitados;
                throw;
            }
            edoc::dadosCancelamentoRegistrados() = digitados;
        }
        db::Query bloco;
        bloco.SetDatabaseName("Data_Base");
        bloco.SQL().SetText(
            "BEGIN\n"
            "  ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
            "  UPDATE ORVEX_NFE.NOTA_FISCAL SET XML_CANCELAMENTO = :XML_CANCELAMENTO,\n"
            "         PROTOCOLO_CANCELAMENTO = :NUMERO_PROTOCOLO_CANCELAMENTO, SITUACAO = 'C',\n"
            "         DATA_CANCELAMENTO = TO_DATE(:DATA_CANCELAMENTO, 'dd/MM/YYYY HH24:MI:ss')\n"
            "   WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL;\n"
            "  ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
            "  COMMIT;\n"
            "EXCEPTION\n"
            "  WHEN OTHERS THEN\n"
            "    ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
            "    RAISE;\n"
            "END;");
        bloco.ParamByName("XML_CANCELAMENTO").SetAsString(xml);
        bloco.ParamByName("NUMERO_PROTOCOLO_CANCELAMENTO").SetAsString(numero_protocolo_cancelamento);
        bloco.ParamByName("DATA_CANCELAMENTO").SetAsString(data_cancelamento);
        bloco.ParamByName("ID_NOTA_FISCAL").SetAsFloat(id_nota_fiscal);
        bloco.ExecSQL();
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception(e.what());
    }
}

// ---- voiding

void TF_eDoc::abrirInutilizacao(bool notaServico) {
    ui::Owned<TF_Inutilizacao_eDoc> janela(ui::Create<TF_Inutilizacao_eDoc>(this));
    janela->setarTipoInutilizacao(notaServico ? 1 : 0);
    janela->ShowModal();
}
