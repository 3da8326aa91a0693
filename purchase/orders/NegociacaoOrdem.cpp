// The negotiation page of the order detail window: the futures-market deal awaiting the
// seller's answer, the lots' live-weight deal with their real yield, and the switch that
// opens or locks the order's negotiation data while its lot is not released.
#include <initializer_list>
#include <utility>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "purchase/orders/CF_OrdemCompra.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/PrecoLote.h"

namespace negociacao_ordem {

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// Colours of the answer's state ($00BBGGRR): accepted green, refused rose, pending yellow.
ui::Color CorSituacaoMercadoFuturo(const std::string& situacao) {
    if (situacao == "A") return static_cast<ui::Color>(0x0079BD9E);
    if (situacao == "R") return static_cast<ui::Color>(0x007671BD);
    return static_cast<ui::Color>(0x0093F4FF);
}

}  // namespace

void TF_OrdemCompraDetalhe::HabilitaNegociacaoMercadoFuturo(bool AHabilitar) {
    db::Query& o = Ordem();
    txtDescricaoSituacaoMercadoFuturo->SetVisible(AHabilitar);
    edtJustificativaMercadoFuturo->SetVisible(AHabilitar);
    if (AHabilitar) {
        if (negociacao_ordem::Editando(o) && o.FieldByName("SITUACAO_NEGOCIACAO_M_FUTURO").AsString().empty()) {
            o.FieldByName("SITUACAO_NEGOCIACAO_M_FUTURO").SetAsString("P");
            o.FieldByName("DESCR_SIT_NEGOCIACAO_M_FUTURO").SetAsString("Pendente");
            o.FieldByName("RESPOSTA_NEGOCIACAO_M_FUTURO").Clear();
            o.FieldByName("JUSTIFICA_RECUSA_NEGOCIACAO").Clear();
        }
        edtJustificativaMercadoFuturo->SetReadOnly(true);
        txtDescricaoSituacaoMercadoFuturo->SetColor(
            negociacao_ordem::CorSituacaoMercadoFuturo(o.FieldByName("SITUACAO_NEGOCIACAO_M_FUTURO").AsString()));
        return;
    }
    if (!negociacao_ordem::Editando(o)) return;
    for (const char* campo : {"SITUACAO_NEGOCIACAO_M_FUTURO", "RESPOSTA_NEGOCIACAO_M_FUTURO",
                              "DESCR_SIT_NEGOCIACAO_M_FUTURO", "JUSTIFICA_RECUSA_NEGOCIACAO"})
        if (!o.FieldByName(campo).IsNull()) o.FieldByName(campo).Clear();
}

void TF_OrdemCompraDetalhe::ckbNegociacaoMercadoFuturoClick(ui::Component*) {
    HabilitaNegociacaoMercadoFuturo(ckbNegociacaoMercadoFuturo->Checked());
}

void TF_OrdemCompraDetalhe::liberaDadosNegociacao(bool libera) {
    // An edit box with its lookup button is painted as it can be typed in.
    const auto comBotao = [](ui::Control* caixa, ui::Control* botao, bool ligado) {
        caixa->SetEnabled(ligado);
        botao->SetEnabled(ligado);
        caixa->SetColor(ligado ? ui::clWindow : ui::clMenu);
    };
    comBotao(DBEdit1, SpeedButton12, libera);
    const bool semEscala = !lista.existeEscalaAbate();
    comBotao(DBEdit2, SpeedButton9, semEscala);
    comBotao(DBEDT_ResponsavelAbate, BTN_ResponsavelAbate, semEscala);
    comBotao(DBEdit3, SpeedButton10, semEscala);
    comBotao(DBEdit4, b_moeda, libera);
    comBotao(DBEdt_Procedencia, b_destino_abate, libera);
    for (ui::Control* c : std::initializer_list<ui::Control*>{DBDateEdit1, DBDateEdit2, cxDBRadioGroup1,
                                                             cxDBRadioGroupNegociacao, DBCheckBox1, DBCheckBox4,
                                                             DBCheckBox2, SpeedButton15, SpeedButton16})
        c->SetEnabled(libera);
    for (ui::Control* c : std::initializer_list<ui::Control*>{DBEdtPesoOrigem, DBEdtRendimentoNegociado,
                                                             DBEdtPrejuizoLucroLote, DBEdtAumentoDiminuicaoCusto}) {
        c->SetEnabled(libera);
        c->SetColor(libera ? ui::clWindow : ui::clBtnFace);
    }
    // Advances are typed once the slaughter schedule of a lot is closed.
    HabilitaControles(Panel40, !semEscala);
}

bool TF_OrdemCompraDetalhe::validarLoteEncerradoComNegociacaoOC() {
    if (!Q_Parametros->Active() || Q_Parametros->FieldByName("VALIDAR_ESPECIE_NEGOCIADA_OC").AsInteger() != 1)
        return true;
    if (PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = :O "
                      "AND DATA_ENCERRAMENTO IS NOT NULL AND USUARIO_ENCERRAMENTO IS NOT NULL",
                      {{"O", Ordem().FieldByName("Número Ordem Compra").Value()}})
            .AsInteger() == 0)
        return true;
    ModuleApplication().MessageBox("Atenção!! O Lote já foi encerrado.", "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}

void TF_OrdemCompraDetalhe::AbreNegociacaoLotes() {
    Q_LoteAbateNegociacao->Close();
    Q_LoteAbateNegociacao->ParamByName("ID_ORDEM_COMPRA").SetValue(Ordem().FieldByName("Número Ordem Compra").Value());
    Q_LoteAbateNegociacao->Open();
}

void TF_OrdemCompraDetalhe::PageControl1Change(ui::Component*) {
    if (PageControl1->ActivePage() == TabPesoVivoLote) AbreNegociacaoLotes();
}

void TF_OrdemCompraDetalhe::bNegociacaoPesoVivoLoteClick(ui::Component*) {
    if (Q_LoteAbateNegociacao->Active() && !Q_LoteAbateNegociacao->IsEmpty()) Q_LoteAbateNegociacao->Edit();
}

void TF_OrdemCompraDetalhe::Q_LoteAbateNegociacaoAfterOpen(db::DataSet& d) {
    for (const char* campo : {"PESO_FAZENDA", "RENDIMENTO_NEGOCIADO", "PESO_ABATE", "DESCONTO_QUILOS",
                              "PESO_FAZENDA_LIQUIDO", "RENDIMENTO"})
        d.FieldByName(campo).SetDisplayFormat("##,###,##0.00");
}

void TF_OrdemCompraDetalhe::Q_LoteAbateNegociacaoBeforePost(db::DataSet& d) {
    // Only a row left as it was is not written: the negotiated yield alone is a change too.
    if (d.State() == db::DataSetState::Edit) {
        const bool mudou = d.FieldByName("PESO_FAZENDA").Value() != d.FieldByName("PESO_FAZENDA").OldValue() ||
                           d.FieldByName("RENDIMENTO_NEGOCIADO").Value() !=
                               d.FieldByName("RENDIMENTO_NEGOCIADO").OldValue();
        if (!mudou) {
            d.Cancel();
            throw core::Abort();
        }
    }
    if (!PrimeiroValor("SELECT NVL(DATA_LIBERACAO_FAT, DATA_LIBERACAO_FAT_WF) FROM ORVEX_PEC.LOTE_ABATE "
                       "WHERE ID_LOTE_ABATE = :L",
                       {{"L", d.FieldByName("ID_LOTE_ABATE").Value()}})
             .IsNull()) {
        ui::MessageDlg("Atenção! Operção não permitida, os dados da negociação não podem ser alterados com o Lote "
                       "Liberado para Faturamento!",
                       ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        throw core::Abort();
    }
    const RendimentoLote r =
        CalculaRendimentoLote(d.FieldByName("PESO_FAZENDA").AsFloat(), d.FieldByName("DESCONTO_QUILOS").AsFloat(),
                              d.FieldByName("PESO_ABATE").AsFloat());
    d.FieldByName("PESO_FAZENDA_LIQUIDO").SetAsFloat(r.pesoFazendaLiquido);
    d.FieldByName("RENDIMENTO").SetAsFloat(r.rendimento);
}

void TF_OrdemCompraDetalhe::Q_LoteAbateNegociacaoAfterPost(db::DataSet& d) {
    db::Database& base = Q_LoteAbateNegociacao->GetDatabase();
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        Q_LoteAbateNegociacao->ApplyUpdates();
        if (propria) base.Commit();
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
    Q_LoteAbateNegociacao->CommitUpdates();
    ExecutaSql({"BEGIN", "  ORVEX_PEC.pkg_ordem_compra_gado.gerar_lote_abate_preco_lote(:id_lote_abate);", "END;"},
               {{"id_lote_abate", d.FieldByName("ID_LOTE_ABATE").Value()}});
}
