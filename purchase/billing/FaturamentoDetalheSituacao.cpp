#include "purchase/billing/FaturamentoDetalheSituacao.h"

#include <exception>

#include "framework/Modulo.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/AcertoReal.h"
#include "purchase/billing/ExclusaoAcerto.h"
#include "purchase/billing/FaturamentoDetalheSituacao.form.h"
#include "purchase/billing/FaturamentoEntrada.h"

TF_FaturamentoDetalheSituacao* F_FaturamentoDetalheSituacao = nullptr;

const ui::HandlerTable& TF_FaturamentoDetalheSituacao::Handlers() {
    using T = TF_FaturamentoDetalheSituacao;
    static const ui::HandlerTable t{
        nullptr,
        {ui::On("FormShow", &T::FormShow), ui::On("FormClose", &T::FormClose),
         ui::On("SpeedButton3Click", &T::SpeedButton3Click), ui::On("SpeedButton6Click", &T::SpeedButton6Click),
         ui::On("Q_OutroAcertoAfterOpen", &T::Q_OutroAcertoAfterOpen),
         ui::On("Q_OutroAcertoAfterScroll", &T::Q_OutroAcertoAfterScroll)}};
    return t;
}

TF_FaturamentoDetalheSituacao::TF_FaturamentoDetalheSituacao(ui::Component* owner) : TF_Single_Form5(owner) {
    ui::LoadForm(*this, forms::FaturamentoDetalheSituacao, &Handlers());
    ui::Member(*this, Q_OutroAcerto, "Q_OutroAcerto");
    ui::Member(*this, SpeedButton3, "SpeedButton3");
    ui::Member(*this, SpeedButton6, "SpeedButton6");
}

namespace {
double Ordem() { return F_FaturamentoEntrada->MainTable->FieldByName("Número Ordem Compra").AsFloat(); }
double Acerto(db::Query& q) { return q.FieldByName("ID_ACERTO").AsFloat(); }
}  // namespace

void TF_FaturamentoDetalheSituacao::AtivaQueryAcerto() {
    Q_OutroAcerto->Close();
    Q_OutroAcerto->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(core::Variant(Ordem()));
    Q_OutroAcerto->Open();
    HabilitaBotoes();
}

void TF_FaturamentoDetalheSituacao::HabilitaBotoes() {
    const bool linhas = Q_OutroAcerto->Active() && !Q_OutroAcerto->IsEmpty();
    SpeedButton6->SetEnabled(linhas);
    SpeedButton3->SetEnabled(linhas && Q_OutroAcerto->FieldByName("ENCERRADO").AsFloat() == 1);
}

void TF_FaturamentoDetalheSituacao::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    AtivaQueryAcerto();
}

void TF_FaturamentoDetalheSituacao::FormClose(ui::Component*, ui::CloseAction&) {
    // only this session's picks of this order
    faturamento::LimpaAdiantamentosTemporarios(Ordem());
}

void TF_FaturamentoDetalheSituacao::SpeedButton3Click(ui::Component*) {
    if (Q_OutroAcerto->IsEmpty()) return;
    if (faturamento::LiberaAcertoRealComLogin(Acerto(*Q_OutroAcerto))) AtivaQueryAcerto();
}

void TF_FaturamentoDetalheSituacao::SpeedButton6Click(ui::Component*) {
    if (Q_OutroAcerto->IsEmpty()) return;
    if (ui::MessageDlg("Deseja excluir registro?", ui::MsgDlgType::mtConfirmation, ui::mbYesNo, &ModuleApplication()) !=
        ui::mrYes)
        return;
    try {
        faturamento::ExcluiAcertoReal(Acerto(*Q_OutroAcerto));
    } catch (const std::exception& e) {
        AtivaQueryAcerto();
        ui::MessageDlg(e.what(), ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        return;
    }
    AtivaQueryAcerto();
}

void TF_FaturamentoDetalheSituacao::Q_OutroAcertoAfterOpen(db::DataSet&) {
    for (const char* c : {"VALOR_BRUTO", "ICMS_ORIGEM", "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO", "VALOR_DESPESAS"})
        Q_OutroAcerto->FieldByName(c).SetDisplayFormat("##,###,##0.00");
    Q_OutroAcerto->FieldByName("ALIQUOTA_FUNRURAL").SetDisplayFormat("##,###,##0.0000");
}

void TF_FaturamentoDetalheSituacao::Q_OutroAcertoAfterScroll(db::DataSet&) { HabilitaBotoes(); }
