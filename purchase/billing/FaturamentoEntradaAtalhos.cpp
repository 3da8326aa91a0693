#include "purchase/billing/FaturamentoEntradaAtalhos.h"

#include "framework/Modulo.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/FaturamentoDetalhe.h"
#include "purchase/billing/FaturamentoDetalheSituacao.h"
#include "purchase/billing/ItemFaturamentoDetalhe.h"
#include "purchase/billing/JanelaCalculoFaturamentoEntrada.h"
#include "purchase/billing/FaturamentoEntrada.h"
#include "purchase/billing/FaturamentoEntradaAtalhos.form.h"
#include "purchase/orders/LoginFaturamento.h"

TF_FaturamentoEntradaAtalhos* F_FaturamentoEntradaAtalhos = nullptr;
bool DetalheFaturamentoCriado = false;

const ui::HandlerTable& TF_FaturamentoEntradaAtalhos::Handlers() {
    return forms::FaturamentoEntradaAtalhosHandlers<TF_FaturamentoEntradaAtalhos>(nullptr);
}

TF_FaturamentoEntradaAtalhos::TF_FaturamentoEntradaAtalhos(ui::Component* owner) : ui::Form(owner) {
    forms::LoadFaturamentoEntradaAtalhos(*this, &Handlers());
}

void TF_FaturamentoEntradaAtalhos::EstadoInicial() {
    // the rate and the recalculation read a settlement editor, which is not open here
    SpeedButton2->SetEnabled(false);
    SpeedButton4->SetEnabled(false);
    SpeedButton3->SetEnabled(true);
    const db::Query& lista = *F_FaturamentoEntrada->MainTable;
    SpeedButton5->SetEnabled(lista.Active() && !lista.IsEmpty() && lista.FieldByName("QUANTIA_NOTAS").AsFloat() == 0);
}

void TF_FaturamentoEntradaAtalhos::JanelaFechada() {
    SpeedButton2->SetEnabled(false);
    SpeedButton4->SetEnabled(false);
}

void TF_FaturamentoEntradaAtalhos::FormShow(ui::Component*) {
    db::Query& lista = *F_FaturamentoEntrada->MainTable;
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA")
        .SetValue(lista.Active() && !lista.IsEmpty() ? lista.FieldByName("Empresa").Value()
                                                     : F_FaturamentoEntrada->Q_Empresa->FieldByName("CODIGO_EMPRESA").Value());
    Q_Parametros->Open();
    const std::string descricao = Q_Parametros->FieldByName("DESCRICAO_FUNRURAL").AsString();
    CheckBox1->SetCaption("&Utilizar 2.3 para a Alíquota " + descricao);
    SpeedButton4->SetCaption("Visualiza &Alíquota " + descricao);
    if (DetalheFaturamentoCriado && Q_Parametros->FieldByName("UTILIZA_ALIQUOTA_DESCONTO").AsFloat() == 1 &&
        lista.Active() && !lista.IsEmpty())
        CheckBox1->SetChecked(lista.FieldByName("Funrural").AsFloat() != 1);
}

void TF_FaturamentoEntradaAtalhos::SpeedButton3Click(ui::Component*) {
    F_FaturamentoEntrada->CheckBox1->SetChecked(!F_FaturamentoEntrada->CheckBox1->Checked());
    F_FaturamentoEntrada->PesquisaPadrao();
}

void TF_FaturamentoEntradaAtalhos::SpeedButton4Click(ui::Component*) {
    // the settlement list this reads may have closed since the button was enabled
    if (!F_FaturamentoDetalhe || F_FaturamentoDetalhe->Q_Acerto->IsEmpty()) {
        JanelaFechada();
        return;
    }
    ui::MessageDlg("Alíquota " + Q_Parametros->FieldByName("DESCRICAO_FUNRURAL").AsString() + ": " +
                       F_FaturamentoDetalhe->Q_Acerto->FieldByName("ALIQUOTA_FUNRURAL").Text(),
                   ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
}

void TF_FaturamentoEntradaAtalhos::SpeedButton5Click(ui::Component*) {
    const db::Query& lista = *F_FaturamentoEntrada->MainTable;
    if (!lista.Active() || lista.IsEmpty()) return;
    F_FaturamentoDetalheSituacao = ui::Create<TF_FaturamentoDetalheSituacao>(this);
    struct Libera {
        ~Libera() {
            if (F_FaturamentoDetalheSituacao) F_FaturamentoDetalheSituacao->Free();
            F_FaturamentoDetalheSituacao = nullptr;
        }
    } libera;
    F_FaturamentoDetalheSituacao->ShowModal();
}

void TF_FaturamentoEntradaAtalhos::SpeedButton2Click(ui::Component*) {
    // the settlement editor this reads may have closed since the button was enabled
    if (!F_FaturamentoDetalhe || !F_ItemFaturamentoDetalhe || !F_ItemFaturamentoDetalhe->Visible() ||
        F_FaturamentoDetalhe->Q_Acerto->IsEmpty()) {
        JanelaFechada();
        return;
    }
    db::Query& lotes = *F_ItemFaturamentoDetalhe->Q_LotesAbatidos;
    F_CalculoFaturamentoEntrada = ui::Create<TF_CalculoFaturamentoEntrada>(this);
    struct Libera {
        ~Libera() {
            if (F_CalculoFaturamentoEntrada) F_CalculoFaturamentoEntrada->Free();
            F_CalculoFaturamentoEntrada = nullptr;
        }
    } libera;
    F_CalculoFaturamentoEntrada->lote =
        lotes.Active() && !lotes.IsEmpty() ? lotes.FieldByName("ID_LOTE_ABATE").AsFloat() : 0;
    F_CalculoFaturamentoEntrada->ShowModal();
}

void AtalhosAposLogin(ui::Component* dono, void (*prepara)(TF_FaturamentoEntradaAtalhos&)) {
    auto* login = ui::Create<TF_LoginFaturamento>(dono);
    struct Libera {
        TF_LoginFaturamento* l;
        ~Libera() { l->Free(); }
    } libera{login};
    login->ShowModal();
    if (!login->conectou) return;
    prepara(*F_FaturamentoEntradaAtalhos);
    F_FaturamentoEntradaAtalhos->Show();
}
