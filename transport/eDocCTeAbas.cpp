#include "transport/eDocCTeAbas.h"
#include "transport/CTeRomaneio.h"

#include <string>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/eDoc.h"
#include "fiscal/edoc/eDocObservacao.h"
#include "platform/core/Errors.h"
#include "framework/ORVEX.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "transport/CTeEnvio.h"
#include "transport/TransporteEDoc.h"
#include "transport/eDocCTeAbas.form.h"

const ui::HandlerTable& TF_eDocCTeAbas::Handlers() { return forms::eDocCTeAbasHandlers<TF_eDocCTeAbas>(nullptr); }

TF_eDocCTeAbas::TF_eDocCTeAbas(ui::Component* owner) : ui::Form(owner) {
    forms::LoadeDocCTeAbas(*this, &Handlers());
    SetName("eDocCTeAbas");
    cxGridDBTCTeAvulso->OnEditValueChanged = [this](ui::Component* s, ui::cxGridDBColumn* c) { selecaoAlterada(s, c); };
    cxGridDBTViagem->OnEditValueChanged = [this](ui::Component* s, ui::cxGridDBColumn* c) { selecaoAlterada(s, c); };
}

void TF_eDocCTeAbas::Q_CteAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"})
        if (db::Field* f = DataSet.FindField(campo)) f->SetDisplayFormat("#,0.00");
}

void TF_eDocCTeAbas::Q_ViagemAfterScroll(db::DataSet& DataSet) {
    auto* janela = dynamic_cast<TF_eDoc*>(Owner());
    if (!janela || janela->TabSheetRomaneio->TabVisible() || DataSet.IsEmpty()) return;
    const double viagem = DataSet.FieldByName("ID_CTE_VIAGEM").AsFloat();
    if (viagem == viagemSelecionada_) return;
    viagemSelecionada_ = viagem;
    transporte::TransporteEDocDoModulo().VerificarViagemRomaneioMDFe(*janela, 0, viagem);
}

void TF_eDocCTeAbas::btnAverbarSeguroClick(ui::Component*) {
    if (auto* janela = dynamic_cast<TF_eDoc*>(Owner())) transporte::TransporteEDocDoModulo().BtnAverbarSeguroClick(*janela);
}

void TF_eDocCTeAbas::btnDesfazerFaturamentoCTeClick(ui::Component*) {
    auto* janela = dynamic_cast<TF_eDoc*>(Owner());
    edoc::DocumentosTransporte* transporte = edoc::Transporte();
    if (!janela || !transporte) return;
    janela->verificaSelecaoFaturamento(transporte->SelecionarCTe(*janela));
    if (ui::MessageDlg("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?", ui::MsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo) != ui::mrYes)
        throw core::Abort();
    janela->habilitaBotoes(false, false);
    db::Query& lista = *transporte::queryAtivaCTe(*janela);
    try {
        for (lista.First(); !lista.Eof(); lista.Next())
            if (lista.FieldByName("SEL").AsInteger() == 1)
                desfaturarCTe(lista.FieldByName("ID_CTE_VIAGEM").AsFloat(), lista.FieldByName("ID_CTE").AsFloat());
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception&) {
        janela->habilitaBotoes(true, false);
        transporte->ReselecionarCTe(*janela, transporte->SelecionarCTe(*janela));
        throw;
    }
    ui::MessageDlg("Processamento Concluído!", ui::MsgDlgType::mtInformation, ui::mbOK);
    transporte->ReselecionarCTe(*janela, transporte->SelecionarCTe(*janela));
    janela->habilitaBotoes(true, false);
}

void TF_eDocCTeAbas::desfaturarCTe(double id_viagem, double id_cte) {
    db::Query bloco;
    bloco.SetDatabaseName("Data_Base");
    // a CT-e billed with a romaneio's invoices is undone by the romaneio's routine
    auto* janela = dynamic_cast<TF_eDoc*>(Owner());
    const bool romaneio = janela && transporte::cte_romaneio::romaneioFaturadoComCTe(*janela);
    bloco.SQL().SetText(romaneio ? "BEGIN\n  ORVEX_FIS.PKG_CTE.DESFATURAR_CTE_ROMANEIO(:ID_VIAGEM, :ID_CTE);\n  COMMIT;\nEND;"
                                 : "BEGIN\n  ORVEX_FIS.PKG_CTE.DESFATURAR_CTE(:ID_VIAGEM, :ID_CTE);\n  COMMIT;\nEND;");
    bloco.ParamByName("ID_VIAGEM").SetValue(core::Variant(romaneio ? 0.0 : id_viagem));
    bloco.ParamByName("ID_CTE").SetValue(core::Variant(id_cte));
    bloco.ExecSQL();
}

void TF_eDocCTeAbas::btnObservacoesViagemClick(ui::Component*) {
    auto* janela = dynamic_cast<TF_eDoc*>(Owner());
    edoc::DocumentosTransporte* transporte = edoc::Transporte();
    if (!janela || !transporte) return;
    db::Query& selecao = *transporte->SelecionarCTe(*janela);
    auto recusa = [](const char* texto) {
        ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    };
    if (selecao.IsEmpty()) recusa("Selecione um conhecimento para prosseguir!");
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        if (selecao.FieldByName("SITUACAO").AsString() != "D")
            recusa("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!");
    selecao.First();
    janela->Q_Observacoes->Close();
    janela->Q_Observacoes->ParamByName("ID_NOTA_FISCAL").Clear();
    janela->Q_Observacoes->ParamByName("ID_CTE").SetValue(selecao.FieldByName("ID_CTE").Value());
    janela->Q_Observacoes->Open();
    ui::Owned<TF_eDocObservacao> dialogo(ui::Create<TF_eDocObservacao>(janela));
    dialogo->Observacoes = janela->Q_Observacoes;
    dialogo->Notas = &selecao;
    dialogo->ShowModal();
}

void TF_eDocCTeAbas::selecaoAlterada(ui::Component*, ui::cxGridDBColumn*) {
    auto* janela = dynamic_cast<TF_eDoc*>(Owner());
    edoc::DocumentosTransporte* transporte = edoc::Transporte();
    if (!janela || !transporte) return;
    db::Query& selecao = *transporte->SelecionarCTe(*janela);
    selecao.Last();
    const std::string especie = selecao.IsEmpty() ? std::string() : selecao.FieldByName("ESPECIE").AsString();
    if (especie == "CTe") {
        janela->habilitaBotoes(true, true);
    } else if (especie == "CT") {
        janela->btnImprime->SetEnabled(true);
        janela->btnPreview->SetEnabled(true);
        for (ui::Control* b : {static_cast<ui::Control*>(janela->btnEnvia), static_cast<ui::Control*>(janela->btnResolve),
                               static_cast<ui::Control*>(janela->btnCancela), static_cast<ui::Control*>(janela->btnEncerra),
                               static_cast<ui::Control*>(janela->btnReenvia), static_cast<ui::Control*>(janela->btnExporta),
                               static_cast<ui::Control*>(janela->btnInutiliza), static_cast<ui::Control*>(janela->btnDocumentos),
                               static_cast<ui::Control*>(janela->BtnCertificados)})
            b->SetEnabled(false);
        janela->btnTermoCompromisso->SetVisible(false);
    } else {
        janela->habilitaBotoes(false, false);
    }
    if (!selecao.IsEmpty() && selecao.FieldByName("DOCUMENTO_EMITIDO_FORA_SISTEMA").AsInteger() == 1)
        janela->btnCancela->SetEnabled(true);
}

namespace transporte {

namespace cte_abas {

void Mostra(TF_eDoc& janela, ui::TabSheet* aba) {
    for (ui::TabSheet* t : {janela.TabSheetNFe, janela.TabSheetCTe, janela.TabSheetNFSe, janela.TabSheetRomaneio,
                            janela.TabSheetOrdemCompra, janela.TabSheetViagem, janela.TabSheetMDFe})
        t->SetTabVisible(t == aba);
    janela.PageControl1->SetActivePage(aba);
    for (ui::Control* c : {static_cast<ui::Control*>(janela.btnExportaRomaneioExcel),
                           static_cast<ui::Control*>(janela.BtnCertificados),
                           static_cast<ui::Control*>(janela.btnTermoCompromisso),
                           static_cast<ui::Control*>(janela.btnComprovante)})
        c->SetVisible(false);
    janela.Panel4->SetVisible(true);
    janela.btnDocumentos->SetVisible(true);
}

// The issuer's parameters, the certificate, the contingency reasons and the modes, then the
// window shown modally.
void Abre(TF_eDoc& janela, db::Query& lista) {
    janela.Q_Parametros->Close();
    janela.Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(lista.FieldByName("CODIGO_EMPRESA").Value());
    janela.Q_Parametros->Open();
    const std::string falha =
        janela.Manager().setarParametrosEDoc(*janela.Q_Parametros, lista.FieldByName("EMITENTE_CNPJ").AsString());
    if (!falha.empty()) ui::MessageDlg(falha, ui::MsgDlgType::mtError, ui::mbOK);
    janela.VerificaVencimentoCertificado("cte");
    janela.carregarMotivosContingencia(janela.Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA").AsString());
    cte_envio::carregarModosCTe(janela);
    janela.ShowModal();
}

}  // namespace cte_abas

TF_eDocCTeAbas& AbasCTe(TF_eDoc& janela) {
    if (auto* abas = dynamic_cast<TF_eDocCTeAbas*>(janela.FindComponent("eDocCTeAbas"))) return *abas;
    auto* abas = ui::Create<TF_eDocCTeAbas>(&janela);
    abas->pnlCTe->SetParent(janela.TabSheetCTe);
    abas->pnlViagem->SetParent(janela.TabSheetViagem);
    return *abas;
}

bool emModoCTe(TF_eDoc& janela) {
    auto* abas = dynamic_cast<TF_eDocCTeAbas*>(janela.FindComponent("eDocCTeAbas"));
    return abas && janela.PageControl1->ActivePage() != nullptr &&
           (janela.PageControl1->ActivePage() == janela.TabSheetCTe ||
            janela.PageControl1->ActivePage() == janela.TabSheetViagem) &&
           janela.PageControl1->ActivePage()->TabVisible();
}

db::Query* queryAtivaCTe(TF_eDoc& janela) {
    if (!emModoCTe(janela)) return nullptr;
    TF_eDocCTeAbas& abas = AbasCTe(janela);
    return janela.PageControl1->ActivePage() == janela.TabSheetCTe ? abas.Q_Cte : abas.Q_Viagem;
}

void inserirSelecaoCTe(TF_eDoc& janela) {
    LimpaClausulaIn(1);
    db::Query* lista = queryAtivaCTe(janela);
    if (!lista || !lista->Active()) return;
    for (lista->First(); !lista->Eof(); lista->Next())
        if (lista->FieldByName("SEL").AsString() == "1") InsereClausulaIn(1, lista->FieldByName("ID_CTE").Value());
}

void gerenciarCTe(TF_eDoc& janela) {
    TF_eDocCTeAbas& abas = AbasCTe(janela);
    cte_abas::Mostra(janela, janela.TabSheetCTe);
    abas.Q_Cte->Close();
    abas.Q_Cte->Open();
    if (abas.Q_Cte->IsEmpty()) {
        ui::MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    cte_abas::Abre(janela, *abas.Q_Cte);
}

void gerenciarViagem(TF_eDoc& janela) {
    TF_eDocCTeAbas& abas = AbasCTe(janela);
    cte_abas::Mostra(janela, janela.TabSheetViagem);
    abas.Q_Viagem->Close();
    abas.Q_Viagem->Open();
    if (abas.Q_Viagem->IsEmpty()) {
        ui::MessageDlg("Nenhum documento eletrônico a ser gerenciado", ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    // before the window shows: the manifests of the first row's trip
    abas.Q_Viagem->First();
    abas.Q_ViagemAfterScroll(*abas.Q_Viagem);
    cte_abas::Abre(janela, *abas.Q_Viagem);
}

}  // namespace transporte
