// The operation buttons of the manager ("Inutiliza", "Exporta XML", "Reenvia Email", "Cancela"):
// each facade takes the document kind from the active tab, asks the kind's selection check,
// confirms with the clerk and hands the work to that kind's routine.
#include <string>

#include "finance/slips/emissao/eDocImpressaoBoleto.h"
#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/DadosCancelamento.h"
#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/ReabilitaBotoes.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/EstadoModulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Interaction.h"

namespace edoc_acoes {

using Verificacao = edoc::DocumentosTransporte::Verificacao;

bool Confirma(const std::string& pergunta) {
    return ui::MessageDlg(pergunta, ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) == ui::mrYes;
}

void LimpaLog(TF_eDoc& j) { j.RichProgresso->SetText(""); }

// The sales parameters of the company of the active list.
void reabrirParametrosVendas(TF_eDoc& j) {
    db::Query* lista = j.queryAtiva();
    db::Field* empresa = lista && lista->Active() ? lista->FindField("CODIGO_EMPRESA") : nullptr;
    j.Q_ParametrosVendas->Close();
    j.Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa ? empresa->AsFloat() : 0);
    j.Q_ParametrosVendas->Open();
}

// The transport half, or the silent end of an action on a tab nobody serves.
edoc::DocumentosTransporte& Transporte() {
    edoc::DocumentosTransporte* t = edoc::Transporte();
    if (!t) throw core::Abort();
    return *t;
}

}  // namespace edoc_acoes

void TF_eDoc::btnInutilizaClick(ui::Component*) {
    edoc_acoes::LimpaLog(*this);
    inutilizarFacade();
}
void TF_eDoc::btnExportaClick(ui::Component*) { exportarXmlFacade(); }
void TF_eDoc::btnReenviaClick(ui::Component*) { reenviarEmailFacade(); }
// Refused, after the billing date's check, when the manager did not answer on show.
void TF_eDoc::btnCancelaClick(ui::Component*) {
    validarDataFaturamentoRomaneio();
    if (FSemControle) {
        ui::MessageDlg("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle.",
                       ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    cancelarFacade();
}

bool TF_eDoc::emModoCTe() {
    return TabSheetCTe->TabVisible() || (TabSheetViagem->TabVisible() && TabSheetViagem->Showing());
}

void TF_eDoc::extrairXMLProcessado(const std::string& Text, std::string& Xml) {
    Xml = edoc::obterXmlProcessado(Text, emModoCTe());
}

// ---- void

void TF_eDoc::inutilizarFacade() {
    if (emModoMDFe()) {
        ui::MessageDlg("Falta Desenvolver!", ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    if (emModoCTe()) {
        edoc_acoes::Transporte().AbrirInutilizacaoCTe(*this);
        return;
    }
    abrirInutilizacao(emModoNFSe());
}

// ---- export

void TF_eDoc::exportarXmlFacade() {
    using namespace edoc_acoes;
    edoc::ReabilitaBotoes reabilita{*this};
    try {
        const bool mdfe = emModoMDFe(), cte = !mdfe && emModoCTe();
        auto seleciona = [&]() -> db::DataSet* {
            if (mdfe) return Transporte().SelecionarMDFe(*this);
            if (cte) return Transporte().SelecionarCTe(*this);
            return selecionarNFe();
        };
        db::DataSet* selecao = seleciona();
        if (mdfe) Transporte().VerificaSelecaoMDFe(*this, Verificacao::ExportaXML, selecao);
        else if (cte) Transporte().VerificaSelecaoCTe(*this, Verificacao::ExportaXML, selecao);
        else verificaSelecaoExportaXml(selecao);
        if (!Confirma("Deseja realmente Exportar o XML?")) return;
        habilitaBotoes(false, false);
        ui::FolderRequest pedido;
        pedido.caption = "Selecione a pasta de destino dos arquivos XML";
        const std::optional<std::string> pasta = ModuleApplication().GetInteraction().SelectFolder(pedido);
        if (!pasta) return;
        LimpaLog(*this);
        gerenciaExportacao(seleciona(), *pasta);
        exibirLog("", TCorLogEDoc::Preto);
        exibirLog("Xml gerado com Sucesso no caminho: " + *pasta, TCorLogEDoc::Verde);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(" ", TCorLogEDoc::Vermelho);
        exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

// ---- e-mail again

void TF_eDoc::reenviarEmailFacade() {
    using namespace edoc_acoes;
    edoc::ReabilitaBotoes reabilita{*this};
    // the clerk's answer starts the run: log cleared, buttons off
    auto prepara = [this] {
        LimpaLog(*this);
        habilitaBotoes(false, false);
        LimpaLog(*this);
    };
    if (emModoMDFe()) {
        edoc::DocumentosTransporte& t = Transporte();
        t.VerificaSelecaoMDFe(*this, Verificacao::ReenviarEmail, t.SelecionarMDFe(*this));
        if (!Confirma("Deseja reenviar o email da MDFe?")) return;
        prepara();
        t.GerenciaReenvioEmailsMDFe(*this, t.SelecionarMDFe(*this));
        return;
    }
    if (emModoCTe()) {
        edoc::DocumentosTransporte& t = Transporte();
        t.VerificaSelecaoCTe(*this, Verificacao::ReenviarEmail, t.SelecionarCTe(*this));
        if (!Confirma("Deseja reenviar o email da CTe?")) return;
        prepara();
        gerenciaReenvioEmailsCte(t.SelecionarCTe(*this));
        return;
    }
    if (emModoNFSe()) {
        gerenciaReenvioemailsNFSe(selecionarNFSe());
        return;
    }
    verificaSelecaoReenviarEmail(selecionarNFe());
    if (Confirma("Deseja reenviar o email da nota Fiscal eletrônica?")) {
        prepara();
        gerenciaReenvioemails(selecionarNFe());
    }
    if (Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
        Q_Parametros->FieldByName("ENVIAR_EMAIL_BOLETO").AsInteger() == 1 &&
        Confirma("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?")) {
        prepara();
        enviarBoletosNotas(selecionarNFe(), opReenviar);
    }
}

// ---- CT-e e-mail

namespace edoc_acoes {

// The entity and name of the CT-e's taker by its role.
void TomadorCTe(db::DataSet& q, double& entidade, std::string& nome) {
    static const char* papeis[] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "TOMADOR"};
    entidade = 0;
    nome.clear();
    db::Field* papel = q.FindField("TOMADOR_PAPEL");
    if (!papel || papel->IsNull()) return;
    const double valor = papel->AsFloat();
    if (valor < 0 || valor > 4 || valor != static_cast<int>(valor)) return;
    const std::string prefixo = papeis[static_cast<int>(valor)];
    if (db::Field* f = q.FindField(prefixo + "_ID_ENTIDADE")) entidade = f->IsNull() ? 0 : f->AsFloat();
    if (db::Field* f = q.FindField(prefixo + "_RAZAO_SOCIAL")) nome = f->AsString();
}

}  // namespace edoc_acoes

void TF_eDoc::gerenciaReenvioEmailsCte(db::DataSet* Q) {
    if (!Q || !Q->Active()) return;
    for (Q->First(); !Q->Eof(); Q->Next()) {
        double entidade = 0;
        std::string nome;
        edoc_acoes::TomadorCTe(*Q, entidade, nome);
        enviarEmailCTe(Q->FieldByName("CHAVE_ACESSO").AsString(), nome, Q->FieldByName("NUMERO_DOCUMENTO").AsString(),
                       entidade);
    }
}

void TF_eDoc::enviarEmailCTe(const std::string& Chave, const std::string& Nome, const std::string& Numero,
                             double IdEntidade) {
    try {
        const std::string assunto = "Envio de Conhecimento Transporte Eletrônico CT-e: " + Numero;
        const std::string texto = "Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico";
        exibirLog("Configurando envio de email...", TCorLogEDoc::Preto);
        exibirLog("Carregando parâmetros...", TCorLogEDoc::Preto);
        Q_email->Close();
        Q_email->ParamByName("ID_ENTIDADE").SetAsFloat(IdEntidade);
        Q_email->Open();
        if (Q_email->IsEmpty())
            exibirLog("Não existe email cadastrado para destinatário: " + Nome + ", cte :" + Numero, TCorLogEDoc::Vermelho);
        for (Q_email->First(); !Q_email->Eof(); Q_email->Next()) {
            const edoc::ClienteManager::Campos form = {
                {"EmailDestinatario", Q_email->FieldByName("EMAIL").AsString()},
                {"ChaveNota", Chave},
                {"EmailCCo", ""},
                {"EmailCC", ""},
                {"Assunto", assunto},
                {"Texto", texto},
                {"AnexaPDF", "1"},
            };
            exibirLog("Enviando email...", TCorLogEDoc::Preto);
            const std::string resposta = Manager().Post("/ManagerAPIWeb/cte/email", form);
            exibirLog("Recuperando retorno...", TCorLogEDoc::Preto);
            validaException(resposta);
            exibirLog(resposta + "! CTe: " + Numero + " ! Destinatário :" + Nome, TCorLogEDoc::Verde);
        }
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        habilitaBotoes(true, false);
        exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

// ---- cancel

void TF_eDoc::cancelarFacade() {
    using namespace edoc_acoes;
    edoc::ReabilitaBotoes reabilita{*this};
    auto linhasVermelhas = [this](const std::exception& e) {
        exibirLog("", TCorLogEDoc::Vermelho);
        exibirLog(e.what(), TCorLogEDoc::Vermelho);
    };
    // what the cancellation window will record, cleared before it shows
    auto prepara = [this] {
        LimpaLog(*this);
        edoc::limparDadosCancelamento();
        habilitaBotoes(false, false);
    };
    if (emModoMDFe()) {
        edoc::DocumentosTransporte& t = Transporte();
        t.VerificaSelecaoMDFe(*this, Verificacao::Cancelamento, t.SelecionarMDFe(*this));
        if (!Confirma("Deseja realmente Cancelar esta(s) MDFe(s)?")) return;
        try {
            reabrirParametrosVendas(*this);
            prepara();
            t.GerenciaCancelamentoMDFe(*this, t.SelecionarMDFe(*this));
        } catch (const core::Abort&) {
            throw;
        } catch (const std::exception& e) {
            t.ReselecionarMDFe(*this, t.SelecionarMDFe(*this));
            linhasVermelhas(e);
        }
        return;
    }
    if (emModoCTe()) {
        edoc::DocumentosTransporte& t = Transporte();
        t.VerificaSelecaoCTe(*this, Verificacao::Cancelamento, t.SelecionarCTe(*this));
        if (!Confirma("Deseja realmente Cancelar esta(s) CTe(s)?")) return;
        try {
            struct Averba {
                TF_eDoc& j;
                edoc::DocumentosTransporte& t;
                ~Averba() {
                    try {
                        t.AverbarSeguroCTe(j);
                    } catch (...) {
                    }
                }
            } averba{*this, t};
            reabrirParametrosVendas(*this);
            prepara();
            t.GerenciaCancelamentoCTe(*this, t.SelecionarCTe(*this));
        } catch (const core::Abort&) {
            throw;
        } catch (const std::exception& e) {
            t.ReselecionarCTe(*this, t.SelecionarCTe(*this));
            linhasVermelhas(e);
        }
        return;
    }
    db::Query* selecao = selecionarNFe();
    verificaSelecaoCancelamento(selecao);
    if (!Confirma("Deseja realmente Cancelar esta(s) NFe(s)?")) return;
    try {
        prepara();
        gerenciaCancelamento(selecao);
        if (utilizaSistemaMonitoramento)
            if (edoc::DocumentosTransporte* t = edoc::Transporte()) t->CancelarViagemMonitoramento(*this);
        if (edoc::dadosCancelamentoRegistrados().cancelamentoNota && TabSheetNFe->TabVisible())
            GroupCancelamento->SetVisible(true);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        reselecionarNFe(selecao);
        linhasVermelhas(e);
    }
}
