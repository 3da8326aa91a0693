#include "purchase/billing/FaturamentoEntradaAtalhos.h"

#include "framework/Modulo.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/AcertosOrdem.h"
#include "purchase/billing/EditorDoAcerto.h"
#include "purchase/billing/FaturamentoDetalheSituacao.h"
#include "purchase/billing/JanelaCalculoFaturamentoEntrada.h"
#include "purchase/billing/ListaOrdensFaturamento.h"
#include "purchase/billing/FaturamentoEntradaAtalhos.form.h"
#include "purchase/orders/LoginFaturamento.h"

TF_FaturamentoEntradaAtalhos* F_FaturamentoEntradaAtalhos = nullptr;
bool DetalheFaturamentoCriado = false;

AtalhosSupervisor* AtalhosAbertos() { return F_FaturamentoEntradaAtalhos; }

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
    const db::Query& lista = ListaFaturamentoAberta()->Ordens();
    SpeedButton5->SetEnabled(lista.Active() && !lista.IsEmpty() && lista.FieldByName("QUANTIA_NOTAS").AsFloat() == 0);
}

void TF_FaturamentoEntradaAtalhos::EstadoAcertos() {
    for (ui::SpeedButton* b : {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5}) b->SetEnabled(false);
}

void TF_FaturamentoEntradaAtalhos::EstadoEditor() {
    SpeedButton2->SetEnabled(true);
    SpeedButton4->SetEnabled(true);
    SpeedButton3->SetEnabled(false);
    SpeedButton5->SetEnabled(false);
}

bool TF_FaturamentoEntradaAtalhos::Usa23() const { return CheckBox1->Checked(); }

void TF_FaturamentoEntradaAtalhos::MostraAtalhos() { Show(); }

void TF_FaturamentoEntradaAtalhos::JanelaFechada() {
    SpeedButton2->SetEnabled(false);
    SpeedButton4->SetEnabled(false);
}

void TF_FaturamentoEntradaAtalhos::FormShow(ui::Component*) {
    ListaOrdensFaturamento& faturamento = *ListaFaturamentoAberta();
    db::Query& lista = faturamento.Ordens();
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA")
        .SetValue(lista.Active() && !lista.IsEmpty() ? lista.FieldByName("Empresa").Value()
                                                     : faturamento.EmpresaEscolhida().FieldByName("CODIGO_EMPRESA").Value());
    Q_Parametros->Open();
    const std::string descricao = Q_Parametros->FieldByName("DESCRICAO_FUNRURAL").AsString();
    CheckBox1->SetCaption("&Utilizar 2.3 para a Alíquota " + descricao);
    SpeedButton4->SetCaption("Visualiza &Alíquota " + descricao);
    if (DetalheFaturamentoCriado && Q_Parametros->FieldByName("UTILIZA_ALIQUOTA_DESCONTO").AsFloat() == 1 &&
        lista.Active() && !lista.IsEmpty())
        CheckBox1->SetChecked(lista.FieldByName("Funrural").AsFloat() != 1);
}

void TF_FaturamentoEntradaAtalhos::SpeedButton3Click(ui::Component*) {
    ListaOrdensFaturamento& faturamento = *ListaFaturamentoAberta();
    faturamento.InverteVisualizarTodos();
    faturamento.PesquisaPadrao();
}

void TF_FaturamentoEntradaAtalhos::SpeedButton4Click(ui::Component*) {
    // the settlement list this reads may have closed since the button was enabled
    AcertosOrdem* acertos = AcertosAbertos();
    if (!acertos || acertos->QueryAcerto().IsEmpty()) {
        JanelaFechada();
        return;
    }
    ui::MessageDlg("Alíquota " + Q_Parametros->FieldByName("DESCRICAO_FUNRURAL").AsString() + ": " +
                       acertos->QueryAcerto().FieldByName("ALIQUOTA_FUNRURAL").Text(),
                   ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
}

void TF_FaturamentoEntradaAtalhos::SpeedButton5Click(ui::Component*) {
    const db::Query& lista = ListaFaturamentoAberta()->Ordens();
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
    AcertosOrdem* acertos = AcertosAbertos();
    EditorDoAcerto* editor = EditorAcertoAberto();
    if (!acertos || !editor || !editor->EditorVisivel() || acertos->QueryAcerto().IsEmpty()) {
        JanelaFechada();
        return;
    }
    db::Query& lotes = editor->LotesDoAcerto();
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

void AtalhosAposLogin(ui::Component* dono, void (*prepara)(AtalhosSupervisor&)) {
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
