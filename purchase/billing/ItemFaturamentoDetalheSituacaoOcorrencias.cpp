// The real settlement editor's advances through the settlement parameters, and its
// occurrences page.
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "purchase/billing/AcertoReal.h"
#include "purchase/billing/AcertosReais.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/FaturamentoDetalheDesconto.h"
#include "purchase/billing/ItemFaturamentoDetalheSituacao.h"
#include "purchase/billing/OcorrenciasAcerto.h"

namespace item_faturamento_detalhe_situacao_ocorrencias {

core::Variant V(double d) { return core::Variant(d); }
double Num(const db::Field& f) { return f.IsNull() ? 0 : f.AsFloat(); }
db::Query& Linha() { return AcertosReaisAbertos()->QueryOutroAcerto(); }

void Avisa(const std::string& m) {
    ModuleApplication().MessageBox(m, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
    core::SysAbort();
}

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

}  // namespace

void TF_ItemFaturamentoDetalheSituacao::SpeedButton3Click(ui::Component*) {
    AtivaQuery();
    if (Q_LotesAbatidos->IsEmpty()) item_faturamento_detalhe_situacao_ocorrencias::Avisa("Operação não Permitida!\rPara Prosseguir Inclua os Lotes neste Acerto.");
    MostraParametrosAcerto(this, "R");
    AtivaPagamentos();
    MostraCabecalho();
}

void TF_ItemFaturamentoDetalheSituacao::AtivaOcorrencias() {
    db::Query& q = *Q_OcorrenciaAcerto;
    q.Close();
    q.ParamByName("ID_ACERTO").SetValue(item_faturamento_detalhe_situacao_ocorrencias::V(item_faturamento_detalhe_situacao_ocorrencias::Num(item_faturamento_detalhe_situacao_ocorrencias::Linha().FieldByName("ID_ACERTO"))));
    q.Open();
    q.FieldByName("VALOR").SetDisplayFormat("##,###,##0.00");
    q.FieldByName("DATA").SetEditMask("!99/99/9999;1;_");
}

void TF_ItemFaturamentoDetalheSituacao::SpeedButton7Click(ui::Component*) {
    Q_OcorrenciaAcerto->Append();
    if (DBGrid4->CanFocus()) DBGrid4->SetFocus();
    DBGrid4->SetSelectedIndex(0);
}

void TF_ItemFaturamentoDetalheSituacao::SpeedButton11Click(ui::Component*) {
    if (Q_OcorrenciaAcerto->IsEmpty()) return;
    Q_OcorrenciaAcerto->Edit();
    if (DBGrid4->CanFocus()) DBGrid4->SetFocus();
    DBGrid4->SetSelectedIndex(5);
}

void TF_ItemFaturamentoDetalheSituacao::SpeedButton10Click(ui::Component*) {
    db::Query& q = *Q_OcorrenciaAcerto;
    if (q.IsEmpty() || ModuleApplication().MessageBox("Confirma a exclusão desta Ocorrência?", "Atenção",
                                                      ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES)
        return;
    GravaOcorrencia([&] { q.Delete(); });
    AtivaOcorrencias();
}

void TF_ItemFaturamentoDetalheSituacao::Q_OcorrenciaAcertoAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_OCORRENCIA_ACERTO").SetValue(item_faturamento_detalhe_situacao_ocorrencias::V(ProximaSequencia("ORVEX_PEC.SQ_OCORRENCIA_ACERTO")));
    d.FieldByName("ID_ACERTO").SetValue(item_faturamento_detalhe_situacao_ocorrencias::Linha().FieldByName("ID_ACERTO").Value());
}

void TF_ItemFaturamentoDetalheSituacao::Q_OcorrenciaAcertoBeforePost(db::DataSet& d) {
    if (const auto m = faturamento::ConfereOcorrencia(d, false)) {
        if (m->empty()) core::SysAbort();
        item_faturamento_detalhe_situacao_ocorrencias::Avisa(*m);
    }
    const double outras = faturamento::SaldoOutrasOcorrenciasAcerto(item_faturamento_detalhe_situacao_ocorrencias::Num(item_faturamento_detalhe_situacao_ocorrencias::Linha().FieldByName("ID_ACERTO")),
                                                                     d.FieldByName("ID_OCORRENCIA_ACERTO").Value());
    if (const auto m = faturamento::RecusaSaldoOcorrencia(outras, d.FieldByName("TIPO").AsString(),
                                                          item_faturamento_detalhe_situacao_ocorrencias::Num(d.FieldByName("VALOR")),
                                                          item_faturamento_detalhe_situacao_ocorrencias::Num(item_faturamento_detalhe_situacao_ocorrencias::Linha().FieldByName("VALOR_LIQUIDO")), false))
        item_faturamento_detalhe_situacao_ocorrencias::Avisa(*m);
}

void TF_ItemFaturamentoDetalheSituacao::Q_OcorrenciaAcertoAfterPost(db::DataSet&) { GravaOcorrencia({}); }

void TF_ItemFaturamentoDetalheSituacao::GravaOcorrencia(const std::function<void()>& mudanca) {
    AcertosReais& l = *AcertosReaisAbertos();
    const std::string situacao = l.situacao_outroacerto;
    const double id = item_faturamento_detalhe_situacao_ocorrencias::Num(item_faturamento_detalhe_situacao_ocorrencias::Linha().FieldByName("ID_ACERTO"));
    db::Query& q = *Q_OcorrenciaAcerto;
    try {
        faturamento::EmTransacao([&] {
            if (mudanca) mudanca();
            q.ApplyUpdates();
            faturamento::AposGravarReal(id, l.Empresa(), false);
        });
        q.CommitUpdates();
    } catch (...) {
        // the grid shows again what the database holds
        q.CancelUpdates();
        l.situacao_outroacerto = situacao;
        throw;
    }
    l.AtivaQueryAcerto(id);
    AtivaPagamentos();
    MostraCabecalho();
}

// Only from the code's column.
void TF_ItemFaturamentoDetalheSituacao::PesquisaOcorrencia() {
    if (DBGrid4->SelectedField() && DBGrid4->SelectedField()->FieldName() == "CODIGO_OCORRENCIA")
        faturamento::PesquisaOcorrencia(*Q_OcorrenciaAcerto, *DBGrid4);
}

void TF_ItemFaturamentoDetalheSituacao::DBGrid4KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) PesquisaOcorrencia();
}

void TF_ItemFaturamentoDetalheSituacao::DBGrid4ColExit(ui::Component*) {
    if (!faturamento::CodigoOcorrenciaConhecido(*Q_OcorrenciaAcerto, false)) item_faturamento_detalhe_situacao_ocorrencias::Avisa("Código da Ocorrência não cadastrado!");
}

void TF_ItemFaturamentoDetalheSituacao::DBGrid4Exit(ui::Component*) {
    if (item_faturamento_detalhe_situacao_ocorrencias::EmEdicao(*Q_OcorrenciaAcerto)) Q_OcorrenciaAcerto->Post();
}

void TF_ItemFaturamentoDetalheSituacao::DBGrid4DrawColumnCell(ui::Component*, const ui::Rect&, int, ui::Column*,
                                                              ui::GridDrawState State) {
    if (Q_OcorrenciaAcerto->IsEmpty()) return;
    faturamento::PintaOcorrencia(*DBGrid4, Q_OcorrenciaAcerto->FieldByName("TIPO").AsString(), State);
}
