// The MDF-e members of the transport half: the tab's list and selection, sending, resolving,
// status and mode, and the events on an authorised manifest.
#include "transport/TransporteEDoc.h"

#include <vector>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/DadosCancelamento.h"
#include "fiscal/edoc/eDoc.h"
#include "fiscal/edoc/eDocCancelamento.h"
#include "fiscal/edoc/eDocObservacao.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"
#include "transport/MDFeEnvio.h"

namespace transporte {

namespace edoc_mdfe {

void Aviso(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK);
    throw core::Abort();
}

std::string Texto(db::DataSet& q, const char* campo) { return q.FieldByName(campo).AsString(); }

// The numbers of the selected manifests whose state is not among those given, "," joined.
std::string ForaDe(db::DataSet& selecao, const std::vector<std::string>& situacoes) {
    std::string numeros;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const std::string s = Texto(selecao, "SITUACAO_MDFE");
        bool aceita = false;
        for (const auto& a : situacoes) aceita = aceita || s == a;
        if (!aceita) numeros += (numeros.empty() ? "" : ",") + Texto(selecao, "NUMERO_MDFE");
    }
    return numeros;
}

int Linhas(db::DataSet& q) {
    int n = 0;
    for (q.First(); !q.Eof(); q.Next()) ++n;
    q.First();
    return n;
}

// A note of the manifest's romaneio that is neither authorised, cancelled nor in contingency.
bool RomaneioComNotaPendente(double sequencialRomaneio) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SetSQLText(
        "SELECT NF.ID_NOTA_FISCAL FROM ORVEX_MAT.NOTA_SAIDA NS, ORVEX_NFE.NOTA_FISCAL NF"
        " WHERE NS.SEQUENCIAL_ROMANEIO = :ROMANEIO AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"
        "   AND NF.SITUACAO NOT IN ('A', 'T', 'C') AND NOT (NF.SITUACAO = 'D' AND NF.FORMA_EMISSAO = 2)");
    q.ParamByName("ROMANEIO").SetAsFloat(sequencialRomaneio);
    q.Open();
    return !q.Eof();
}

// The drivers among the employees, chosen by the clerk; Null when the look-up is cancelled.
core::Variant PesquisarCondutor() {
    return F_PesquisaGlobal5->Open(
        "SELECT F.CODIGO_FUNCIONARIO \"Código\", E.CPF_CNPJ \"CPF\", E.NOME \"Nome\""
        " FROM ORVEX_RH.FUNCIONARIO F, ORVEX_VEN.ENTIDADE E, ORVEX.CONFIG_ORVEX C"
        " WHERE E.ID_ENTIDADE = F.ID_ENTIDADE AND F.CODIGO_FUNCAO = C.CODIGO_FUNCAO_MOTORISTA"
        " ORDER BY F.CODIGO_FUNCIONARIO",
        1, 2, 3, pgWordSearch, "");
}

}  // namespace edoc_mdfe

db::Query& TransporteEDoc::ListaMDFe(TF_eDoc& janela) { return *janela.Q_MDFe; }

void TransporteEDoc::LigarBotoesMDFe(TF_eDoc& janela) {
    janela.btnInserirCondutor->OnClick = [this, &janela](ui::Component*) {
        SelecionarMDFe(janela);
        InserirCondutorMDFe(janela, edoc_mdfe::PesquisarCondutor());
    };
    janela.btnObservacaoMDFe->OnClick = [this, &janela](ui::Component*) { ObservacoesMDFe(janela); };
    janela.btnEncerra->OnClick = [this, &janela](ui::Component*) { EncerrarFacade(janela); };
}

bool TransporteEDoc::AbaAtivaMDFe(TF_eDoc& janela) { return janela.emModoMDFe(); }
db::Query* TransporteEDoc::QueryAtivaMDFe(TF_eDoc& janela) { return &ListaMDFe(janela); }

bool TransporteEDoc::VerificaSelecaoEnvioMDFe(TF_eDoc& janela, db::DataSet& selecao, char operacao) {
    bool pode = true;
    const int linhas = edoc_mdfe::Linhas(selecao);
    auto aviso = [](const std::string& t) { ui::MessageDlg(t, ui::MsgDlgType::mtWarning, ui::mbOK); };
    if (linhas == 0) {
        aviso("Atenção! Selecione um MDFe para prosseguir! ");
        pode = false;
    }
    if (!edoc_mdfe::ForaDe(selecao, {operacao == 'E' ? "D" : "P"}).empty()) {
        aviso(operacao == 'E' ? "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso "
                                "tenha MDFe em Processamento."
                              : "Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar "
                                "caso tenha MDFe em Digitação.");
        pode = false;
    }
    if (operacao == 'E' && mdfe::obterFormaEmissao(janela.comboModo->ItemIndex()).codigo == 2 &&
        core::text::Trim(janela.obterMotivoContingencia()).empty()) {
        aviso("Atenção! Informe o motivo da Contingência para prosseguir! ");
        pode = false;
    }
    return pode;
}

void TransporteEDoc::EnviarMDFe(TF_eDoc& janela) {
    db::Query& selecao = *SelecionarMDFe(janela);
    // every selected manifest's romaneio is looked at, not the first one's alone
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        if (edoc_mdfe::RomaneioComNotaPendente(selecao.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat())) {
            ui::MessageDlg("Atenção! Não foi possível transmitir MDFe: Documento " +
                               edoc_mdfe::Texto(selecao, "NUMERO_MDFE") +
                               "\rPossui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência.",
                           ui::MsgDlgType::mtWarning, ui::mbOK);
            throw core::Abort();
        }
    try {
        if (!VerificaSelecaoEnvioMDFe(janela, selecao, 'E')) return;
        if (edoc_mdfe::Linhas(selecao) > 0) ConsultarStatusServicoMDFe(janela);
        janela.RichProgresso->SetText("");
        TFormaEmissao forma = mdfe::obterFormaEmissao(janela.comboModo->ItemIndex());
        forma.MotivoContingencia = janela.obterMotivoContingencia();
        mdfe::transmitirLote(janela, selecao, forma);
        janela.exibirLog("", TCorLogEDoc::Preto);
        ReselecionarMDFe(janela, &selecao);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        ReselecionarMDFe(janela, &selecao);
        janela.exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

void TransporteEDoc::ResolverMDFe(TF_eDoc& janela) {
    janela.RichProgresso->SetText("");
    if (mdfe::obterFormaEmissao(janela.comboModo->ItemIndex()).codigo != 1) {
        ui::MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", ui::MsgDlgType::mtWarning,
                       ui::mbOK);
        return;
    }
    db::Query& selecao = *SelecionarMDFe(janela);
    try {
        if (!VerificaSelecaoEnvioMDFe(janela, selecao, 'R')) return;
        if (edoc_mdfe::Linhas(selecao) > 0) ConsultarStatusServicoMDFe(janela);
        std::vector<std::pair<double, std::string>> docs;
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            docs.emplace_back(selecao.FieldByName("ID_MDFE").AsFloat(), edoc_mdfe::Texto(selecao, "CHAVE_ACESSO"));
        for (const auto& [id, chave] : docs) {
            mdfe::resolverDocumento(janela, id, chave);
            janela.exibirLog("", TCorLogEDoc::Preto);
        }
        ReselecionarMDFe(janela, &selecao);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        ReselecionarMDFe(janela, &selecao);
        janela.exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

void TransporteEDoc::AtualizarStatusMDFe(TF_eDoc& janela) { ConsultarStatusServicoMDFe(janela); }

void TransporteEDoc::AlterarModoMDFe(TF_eDoc& janela, const std::string& modo) { janela.alterarModoEmissaoMDFe(modo); }

void TransporteEDoc::ConsultarMDFe(TF_eDoc& janela, const std::string& chave, TRetornoManager& retorno,
                                   double idDocumento) {
    mdfe::consultarPorChave(janela, chave, retorno, idDocumento);
}

db::Query* TransporteEDoc::SelecionarMDFe(TF_eDoc& janela) {
    db::Query& lista = ListaMDFe(janela);
    LimpaClausulaIn(1);
    if (lista.Active())
        for (lista.First(); !lista.Eof(); lista.Next())
            if (lista.FieldByName("SEL").AsString() == "1") InsereClausulaIn(1, lista.FieldByName("ID_MDFE").AsVariant());
    db::Query& selecao = *janela.Q_MDFeSelecionado;
    selecao.Close();
    selecao.Open();
    return &selecao;
}

void TransporteEDoc::ExportarXmlMDFe(TF_eDoc& janela, const std::string& chave, const std::string& pasta) {
    mdfe::exportarXML(janela, chave, pasta);
}

void TransporteEDoc::VerificaSelecaoMDFe(TF_eDoc&, Verificacao verificacao, db::DataSet* selecao) {
    using edoc_mdfe::Aviso;
    if (!selecao) throw core::Abort();
    if (verificacao == Verificacao::Cancelamento) {
        edoc::dadosCancelamentoRegistrados().reimprime = 0;
        const std::string fora = edoc_mdfe::ForaDe(*selecao, {"A"});
        if (!fora.empty())
            Aviso("Não é permitido o cancelamento da(s) MDFe(s) " + fora +
                  " pois somente é permitido o cancelamento de MDFe Autorizadas! ");
        if (edoc_mdfe::Linhas(*selecao) == 0) Aviso("Atenção! Selecione uma MDFe para prosseguir! ");
        return;
    }
    const std::string fora = edoc_mdfe::ForaDe(*selecao, {"A", "C"});
    if (!fora.empty()) {
        if (verificacao == Verificacao::ReenviarEmail)
            Aviso("Para a(s) mdfe(s) " + fora +
                  " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes "
                  "Autorizadas ou Canceladas! ");
        Aviso("O(s) MDFe(s) " + fora +
              " selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados ou "
              "Cancelados! ");
    }
    if (edoc_mdfe::Linhas(*selecao) == 0) Aviso("Atenção! Selecione uma MDFe para prosseguir! ");
}

void TransporteEDoc::GerenciaReenvioEmailsMDFe(TF_eDoc& janela, db::DataSet* selecao) {
    if (!selecao || !selecao->Active()) return;
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        mdfe::enviarEmail(janela, edoc_mdfe::Texto(*selecao, "CHAVE_ACESSO"), selecao->FieldByName("ID_MDFE").AsFloat(),
                          edoc_mdfe::Texto(*selecao, "NUMERO_MDFE"));
}

void TransporteEDoc::GerenciaCancelamentoMDFe(TF_eDoc& janela, db::DataSet* selecao) {
    if (!selecao) return;
    edoc::limparDadosCancelamento();
    {
        ui::Owned<TF_eDocCancelamento> dialogo(ui::Create<TF_eDocCancelamento>(&janela));
        dialogo->MemoJustificativaCancelamento->SetText("");
        dialogo->validaReimpressao("0");
        dialogo->ShowModal();
    }
    const edoc::DadosCancelamento dados = edoc::dadosCancelamentoRegistrados();
    if (!dados.cancelamentoNota) return;
    ConsultarStatusServicoMDFe(janela);
    std::vector<double> ids;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) ids.push_back(selecao->FieldByName("ID_MDFE").AsFloat());
    for (double id : ids) mdfe::cancelarDocumento(janela, id, dados.justificativa);
    ReselecionarMDFe(janela, selecao);
}

void TransporteEDoc::ReselecionarMDFe(TF_eDoc& janela, db::DataSet* selecao) {
    try {
        std::vector<std::string> ids;
        if (selecao && selecao->Active())
            for (selecao->First(); !selecao->Eof(); selecao->Next()) ids.push_back(edoc_mdfe::Texto(*selecao, "ID_MDFE"));
        db::Query& lista = ListaMDFe(janela);
        lista.Close();
        lista.Open();
        for (lista.First(); !lista.Eof(); lista.Next()) {
            bool marcado = false;
            for (const auto& id : ids) marcado = marcado || edoc_mdfe::Texto(lista, "ID_MDFE") == id;
            lista.Edit();
            lista.FieldByName("SEL").SetAsInteger(marcado ? 1 : 0);
            lista.Post();
        }
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        janela.exibirLog(e.what(), TCorLogEDoc::Preto);
    }
}

int TransporteEDoc::AbrirMDFe(TF_eDoc& janela, std::string& cnpj) {
    LigarBotoesMDFe(janela);
    db::Query& lista = ListaMDFe(janela);
    lista.Close();
    lista.Open();
    lista.FieldByName("TOTAL_VALOR_MERCADORIA_TRANSP").SetDisplayFormat("#,0.00");
    lista.FieldByName("TOTAL_QUANTIDADE_DOC").SetDisplayFormat("#,0");
    const int linhas = edoc_mdfe::Linhas(lista);
    if (linhas > 0) cnpj = edoc_mdfe::Texto(lista, "EMITENTE_CNPJ");
    return linhas;
}

void TransporteEDoc::CarregarModosMDFe(TF_eDoc& janela) {
    janela.comboModo->Items().Clear();
    janela.comboModo->Items().Add("Normal");
    janela.comboModo->Items().Add("Contingência");
    janela.comboModo->SetItemIndex(0);
}

void TransporteEDoc::ConsultarStatusServicoMDFe(TF_eDoc& janela) {
    if (!janela.btnAtualizaStatus->Enabled()) return;
    janela.btnAtualizaStatus->SetEnabled(false);
    janela.exibirLog("Consultando Status do Serviço...", TCorLogEDoc::Preto);
    const std::string resposta = janela.Manager().Get("/ManagerAPIWeb/mdfe/status");
    if (janela.verificarCertificadoVencido(resposta)) return;
    janela.validaException(resposta);
    auto trecho = [&](const char* marca, const char* fim) {
        const auto p = resposta.find(marca);
        if (p == std::string::npos) return std::string();
        std::string t = resposta.substr(p + std::string(marca).size());
        t = t.substr(0, t.find(fim));
        for (char& c : t)
            if (c == '|' || c == ';') c = ' ';
        return core::text::Trim(t);
    };
    janela.lblAmbiente->SetCaption(trecho("AMBIENTE=", "MODOATUAL"));
    const bool normal = mdfe::modoNormal(mdfe::modoStatus(resposta));
    janela.comboModo->SetItemIndex(normal ? 0 : 1);
    janela.GroupBoxMotivoContingencia->SetVisible(!normal);
    janela.lblSefaz->SetCaption(trecho("NORMAL=", "[Estatística]"));
    janela.RichProgresso->SetText("");
    janela.TimerAtualizaStatus->SetEnabled(true);
}

bool TransporteEDoc::GerenciarMDFe(TF_eDoc& janela) {
    for (ui::TabSheet* aba : {janela.TabSheetNFe, janela.TabSheetCTe, janela.TabSheetNFSe, janela.TabSheetRomaneio,
                              janela.TabSheetOrdemCompra, janela.TabSheetViagem})
        aba->SetTabVisible(false);
    janela.TabSheetMDFe->SetTabVisible(true);
    janela.Panel4->SetVisible(true);
    for (ui::Control* c : {janela.btnEncerra, janela.btnPreview, janela.btnExporta}) c->SetVisible(true);
    // the new driver is given from the trip tab's manifests, not here
    for (ui::Control* c : {janela.btnInserirCondutor, janela.btnComprovante, janela.btnInutiliza, janela.btnDocumentos,
                           janela.btnTermoCompromisso, janela.BtnCertificados})
        c->SetVisible(false);
    janela.GroupBoxDANFE->SetCaption("DAMDFE");
    std::string cnpj;
    if (AbrirMDFe(janela, cnpj) == 0) {
        ui::MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", ui::MsgDlgType::mtInformation, ui::mbOK);
        return false;
    }
    janela.PageControl1->SetActivePage(janela.TabSheetMDFe);
    // the window is not shown yet, so its active list is not the tab's: the company's
    // parameters are read from the first manifest's
    db::Query& lista = ListaMDFe(janela);
    janela.Q_Parametros->Close();
    janela.Q_Parametros->ParamByName("codigo_empresa").SetValue(lista.FieldByName("CODIGO_EMPRESA").AsVariant());
    janela.Q_Parametros->Open();
    const std::string falha = janela.Manager().setarParametrosEDoc(*janela.Q_Parametros, cnpj);
    if (!falha.empty()) {
        ui::MessageDlg(falha, ui::MsgDlgType::mtError, ui::mbOK);
        return false;
    }
    janela.VerificaVencimentoCertificado("mdfe");
    janela.carregarMotivosContingencia(janela.Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA").AsString());
    CarregarModosMDFe(janela);
    janela.ShowModal();
    return true;
}

void TransporteEDoc::EncerrarFacade(TF_eDoc& janela) {
    if (!janela.emModoMDFe()) return;
    if (ui::MessageDlg("Deseja realmente Encerrar esta(s) MDFe(s)?", ui::MsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    janela.RichProgresso->SetText("");
    janela.habilitaBotoes(false, false);
    db::Query* selecao = SelecionarMDFe(janela);
    try {
        ConsultarStatusServicoMDFe(janela);
        std::vector<double> ids;
        for (selecao->First(); !selecao->Eof(); selecao->Next()) ids.push_back(selecao->FieldByName("ID_MDFE").AsFloat());
        for (double id : ids) mdfe::encerrarDocumento(janela, id);
        ReselecionarMDFe(janela, selecao);
    } catch (const core::Abort&) {
        janela.habilitaBotoes(true, false);
        throw;
    } catch (const std::exception& e) {
        ReselecionarMDFe(janela, selecao);
        janela.exibirLog("", TCorLogEDoc::Preto);
        janela.exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
    janela.habilitaBotoes(true, false);
}

namespace edoc_mdfe {

#define MDFE_DA_VIAGEM                                                                                       \
    " FROM ORVEX_FIS.MDFE M WHERE M.SITUACAO_FECHAMENTO = 'F'"                                               \
    "   AND (M.SEQUENCIAL_ROMANEIO = (SELECT NVL(R.SEQUENCIAL_ROMANEIO_MASTER, R.SEQUENCIAL_ROMANEIO)"       \
    "          FROM ORVEX_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio)"               \
    "        OR M.ID_CTE_VIAGEM = :id_cte_viagem)"

const char* const kVerificaViagem = "SELECT M.ID_MDFE" MDFE_DA_VIAGEM;

// The list's own text with its key-16 condition in place of the romaneio's or the trip's, SEL 0.
std::string ListaDaViagem(const std::string& lista) {
    const auto inicio = lista.find("SELECT 1 SEL");
    const auto de = lista.find(" FROM ORVEX_FIS.MDFE M");
    if (inicio == std::string::npos || de == std::string::npos) return lista;
    return "SELECT 0 SEL" + lista.substr(inicio + 12, de - inicio - 12) + MDFE_DA_VIAGEM " ORDER BY M.NUMERO_MDFE";
}

}  // namespace edoc_mdfe

void TransporteEDoc::VerificarViagemRomaneioMDFe(TF_eDoc& janela, double sequencialRomaneio, double idCteViagem) {
    db::Query verifica;
    verifica.SetDatabaseName("Data_Base");
    verifica.SetSQLText(edoc_mdfe::kVerificaViagem);
    verifica.ParamByName("sequencial_romaneio").SetAsFloat(sequencialRomaneio);
    verifica.ParamByName("id_cte_viagem").SetAsFloat(idCteViagem);
    verifica.Open();
    if (verifica.Eof()) return;
    db::Query& lista = ListaMDFe(janela);
    lista.Close();
    std::string texto = lista.SQL().Text();
    for (char& c : texto)
        if (c == '\n' || c == '\r') c = ' ';
    lista.SetSQLText(edoc_mdfe::ListaDaViagem(texto));
    lista.ParamByName("sequencial_romaneio").SetAsFloat(sequencialRomaneio);
    lista.ParamByName("id_cte_viagem").SetAsFloat(idCteViagem);
    lista.Open();
    if (!lista.IsEmpty()) janela.TabSheetMDFe->SetTabVisible(true);
}

void TransporteEDoc::ObservacoesMDFe(TF_eDoc& janela) {
    db::Query& selecao = *SelecionarMDFe(janela);
    if (edoc_mdfe::Linhas(selecao) == 0) edoc_mdfe::Aviso("Selecione um mdfe para prosseguir!");
    if (!edoc_mdfe::ForaDe(selecao, {"D"}).empty())
        edoc_mdfe::Aviso("Somente é permitido alterar observações de MDFe em digitaçao!");
    selecao.First();
    db::Query observacoes;
    observacoes.SetDatabaseName("Data_Base");
    observacoes.SetSQLText(
        "SELECT 'mdf' TIPO, M.INFORMACAO_COMPLEMENTAR OBSERVACOES, M.ID_MDFE FROM ORVEX_FIS.MDFE M"
        " WHERE M.ID_MDFE = :ID_MDFE");
    observacoes.SetCachedUpdates(true);
    observacoes.ParamByName("ID_MDFE").SetValue(selecao.FieldByName("ID_MDFE").AsVariant());
    observacoes.Open();
    ui::Owned<TF_eDocObservacao> dialogo(ui::Create<TF_eDocObservacao>(&janela));
    dialogo->Observacoes = &observacoes;
    dialogo->Notas = &selecao;
    dialogo->ShowModal();
}

void TransporteEDoc::InserirCondutorMDFe(TF_eDoc& janela, const core::Variant& codigo) {
    if (codigo.IsNull()) return;
    mdfe::inserirCondutor(janela, *SelecionarMDFe(janela), codigo);
}

}  // namespace transporte
