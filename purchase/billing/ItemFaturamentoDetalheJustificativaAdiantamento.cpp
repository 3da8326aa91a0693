#include "purchase/billing/ItemFaturamentoDetalheJustificativaAdiantamento.h"

#include "framework/Modulo.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/AcertosOrdem.h"
#include "purchase/billing/EditorDoAcerto.h"
#include "purchase/billing/ItemFaturamentoDetalheJustificativaAdiantamento.form.h"
#include "purchase/billing/SaidaAcerto.h"

TF_ItemFaturamentoDetalheJustificativaAdiantamento* F_ItemFaturamentoDetalheJustificativaAdiantamento = nullptr;

const ui::HandlerTable& TF_ItemFaturamentoDetalheJustificativaAdiantamento::Handlers() {
    return forms::ItemFaturamentoDetalheJustificativaAdiantamentoHandlers<TF_ItemFaturamentoDetalheJustificativaAdiantamento>(nullptr);
}

TF_ItemFaturamentoDetalheJustificativaAdiantamento::TF_ItemFaturamentoDetalheJustificativaAdiantamento(
    ui::Component* owner)
    : TF_Single_Form5(owner) {
    forms::LoadItemFaturamentoDetalheJustificativaAdiantamento(*this, &Handlers());
}

void TF_ItemFaturamentoDetalheJustificativaAdiantamento::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    edtJustificativa->SetText("");
    EditorAcertoAberto()->gravouJustificativa = false;
}

void TF_ItemFaturamentoDetalheJustificativaAdiantamento::btnConfirmarClick(ui::Component*) {
    if (!faturamento::GravaJustificativa(AcertosAbertos()->QueryAcerto().FieldByName("ID_ACERTO").AsFloat(),
                                         edtJustificativa->Text())) {
        ui::MessageDlg("É necessário informar uma justificativa contendo ao menos 3 caracteres.",
                       ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        if (edtJustificativa->CanFocus()) edtJustificativa->SetFocus();
        return;
    }
    EditorAcertoAberto()->gravouJustificativa = true;
    Close();
}
