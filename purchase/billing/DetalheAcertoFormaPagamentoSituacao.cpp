#include "purchase/billing/DetalheAcertoFormaPagamentoSituacao.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/AcertoReal.h"
#include "purchase/billing/AcertosReais.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/DetalheAcertoFormaPagamentoSituacao.form.h"
#include "purchase/billing/LinhaPagamentoAcerto.h"

TF_DetalheAcertoFormaPagamentoSituacao* F_DetalheAcertoFormaPagamentoSituacao = nullptr;

namespace detalhe_acerto_forma_pagamento_situacao {
core::Variant V(double d) { return core::Variant(d); }
double N(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }
}  // namespace

const ui::HandlerTable& TLinhaPagamentoServidor::Handlers() {
    using T = TLinhaPagamentoServidor;
    static const ui::HandlerTable t{
        nullptr,
        {ui::On("FormShow", &T::FormShow), ui::On("SpeedButton12Click", &T::SpeedButton12Click),
         ui::On("SpeedButton1Click", &T::SpeedButton1Click), ui::On("DBEdit1Exit", &T::DBEdit1Exit),
         ui::On("DBEdit1KeyDown", &T::DBEdit1KeyDown), ui::On("DBEdit2Exit", &T::DBEdit2Exit),
         ui::On("DBEdit2KeyDown", &T::DBEdit2KeyDown)}};
    return t;
}

TLinhaPagamentoServidor::TLinhaPagamentoServidor(ui::Component* owner) : TCF_DetalheAcertoFormaPagamento(owner) {
    FirstTabField = DBEdit1;
}

const ui::HandlerTable& TF_DetalheAcertoFormaPagamentoSituacao::Handlers() {
    return forms::DetalheAcertoFormaPagamentoSituacaoHandlers<TF_DetalheAcertoFormaPagamentoSituacao>(&TLinhaPagamentoServidor::Handlers());
}

TF_DetalheAcertoFormaPagamentoSituacao::TF_DetalheAcertoFormaPagamentoSituacao(ui::Component* owner)
    : TLinhaPagamentoServidor(owner) {
    forms::LoadDetalheAcertoFormaPagamentoSituacao(*this, &Handlers());
}

double TF_DetalheAcertoFormaPagamentoSituacao::Empresa() const { return AcertosReaisAbertos()->Empresa(); }

TF_DetalheAcertoFormaPagamentoSituacao::~TF_DetalheAcertoFormaPagamentoSituacao() {
    if (F_DetalheAcertoFormaPagamentoSituacao == this) F_DetalheAcertoFormaPagamentoSituacao = nullptr;
}

void TLinhaPagamentoServidor::TravaVencimento(bool trava) {
    AdrockDBDateTimeEdit1->SetReadOnly(trava);
    AdrockDBDateTimeEdit1->SetEnabled(!trava);
}

double TF_DetalheAcertoFormaPagamentoSituacao::Liquido() const {
    return detalhe_acerto_forma_pagamento_situacao::N(AcertosReaisAbertos()->QueryOutroAcerto().FieldByName("VALOR_LIQUIDO").Value());
}

void TLinhaPagamentoServidor::FormShow(ui::Component* Sender) {
    DS_Linha->SetDataSet(MainTable);
    TF_DetailGrid5::FormShow(Sender);
    db::Query& l = *MainTable;
    Q_EspecieTitulo->Close();
    Q_EspecieTitulo->Open();
    DBLookupComboBox1->SetKeyValue(l.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value());
    if (l.State() == db::DataSetState::Edit) TravaVencimento(detalhe_acerto_forma_pagamento_situacao::N(l.FieldByName("CODIGO_FORMA_PAGAMENTO").Value()) != 99);
    plano_contas_unificado = static_cast<int>(detalhe_acerto_forma_pagamento_situacao::N(RetornaConfig("PLANO_CONTAS_UNIFICADO")));
    lblEmpenho->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
}

void TLinhaPagamentoServidor::SpeedButton12Click(ui::Component*) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT /*PRG# 3313*/ CODIGO_FORMA_PAGAMENTO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_MAT.FORMA_PAGAMENTO",
        1, 2, 1, pgSingle, "");
    if (v.IsNull()) return;
    MainTable->FieldByName("CODIGO_FORMA_PAGAMENTO").SetValue(v);
    DBEdit1Exit(DBEdit1);
}

void TLinhaPagamentoServidor::DBEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton12Click(SpeedButton12);
}

void TLinhaPagamentoServidor::DBEdit1Exit(ui::Component*) {
    db::Query& l = *MainTable;
    const double forma = detalhe_acerto_forma_pagamento_situacao::N(l.FieldByName("CODIGO_FORMA_PAGAMENTO").Value());
    if (forma == 0) return;
    l.FieldByName("Forma Pagamento")
        .SetValue(RetornaCampo("ORVEX_MAT.FORMA_PAGAMENTO", "DESCRICAO", "CODIGO_FORMA_PAGAMENTO", "", detalhe_acerto_forma_pagamento_situacao::V(forma)));
    if (forma == 99) {
        TravaVencimento(false);
    } else {
        // the due date runs from the server's day
        const auto data = faturamento::Le("SELECT TRUNC(SYSDATE) + NVL(DIAS, 0) FROM ORVEX_MAT.FORMA_PAGAMENTO "
                                          "WHERE CODIGO_FORMA_PAGAMENTO = :F",
                                          {{"F", detalhe_acerto_forma_pagamento_situacao::V(forma)}});
        if (!data.empty()) {
            l.FieldByName("DATA").SetValue(data[0][0]);
            TravaVencimento(true);
            if (DBLookupComboBox1->CanFocus()) DBLookupComboBox1->SetFocus();
        }
    }
    FormaEscolhida(forma);
}

void TLinhaPagamentoServidor::SpeedButton1Click(ui::Component*) {
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(
        faturamento::SqlPesquisaEmpenho(plano_contas_unificado == 1, detalhe_acerto_forma_pagamento_situacao::N(RetornaConfig("GRUPO_EMPENHO")),
                                        Empresa()),
        1, 2, 1, pgSingle, "");
    if (v.IsNull()) return;
    MainTable->FieldByName("CODIGO_EMPENHO").SetValue(v);
    DBEdit2Exit(DBEdit2);
}

void TLinhaPagamentoServidor::DBEdit2KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton1Click(SpeedButton1);
}

void TLinhaPagamentoServidor::DBEdit2Exit(ui::Component*) { ChecaEmpenho(); }

void TF_DetalheAcertoFormaPagamentoSituacao::DBEdit3Enter(ui::Component*) {
    valor_anterior = detalhe_acerto_forma_pagamento_situacao::N(MainTable->FieldByName("PERCENTAGEM").Value());
}

void TF_DetalheAcertoFormaPagamentoSituacao::DBEdit3Exit(ui::Component*) {
    db::Query& l = *MainTable;
    const double percentual = detalhe_acerto_forma_pagamento_situacao::N(l.FieldByName("PERCENTAGEM").Value());
    const double linha = l.State() == db::DataSetState::Insert ? 0 : detalhe_acerto_forma_pagamento_situacao::N(l.FieldByName("ID_ACERTO_FORMA_PAGAMENTO").Value());
    if (!faturamento::PercentualCabe(detalhe_acerto_forma_pagamento_situacao::N(l.FieldByName("ID_ACERTO").Value()), linha, percentual)) {
        ui::MessageDlg(faturamento::kAcimaDe100, ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
        if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
        return;
    }
    if (l.FieldByName("VALOR").IsNull())
        l.FieldByName("VALOR").SetValue(detalhe_acerto_forma_pagamento_situacao::V(faturamento::ValorDoPercentual(percentual, Liquido())));
}

void TF_DetalheAcertoFormaPagamentoSituacao::DBEdit4Enter(ui::Component*) {
    valor_ao_entrar = MainTable->FieldByName("VALOR").Value();
}

void TF_DetalheAcertoFormaPagamentoSituacao::DBEdit4Exit(ui::Component*) {
    db::Query& l = *MainTable;
    const core::Variant valor = l.FieldByName("VALOR").Value();
    if (valor.IsNull() || (!valor_ao_entrar.IsNull() && detalhe_acerto_forma_pagamento_situacao::N(valor_ao_entrar) == detalhe_acerto_forma_pagamento_situacao::N(valor))) return;
    // a settlement worth nothing gives no share
    if (const auto p = faturamento::PercentualDoValor(detalhe_acerto_forma_pagamento_situacao::N(valor), Liquido())) l.FieldByName("PERCENTAGEM").SetValue(detalhe_acerto_forma_pagamento_situacao::V(*p));
}
