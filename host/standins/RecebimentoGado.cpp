#include "host/standins/RecebimentoGado.h"

#include "framework/ORVEX.h"
#include "host/standins/JanelasHost.h"
#include "host/standins/RecebimentoGado.form.h"
#include "host/standins/Recebimento.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_RecebimentoGado* F_RecebimentoGado = nullptr;

const ui::HandlerTable& TF_RecebimentoGado::Handlers() {
    return forms::RecebimentoGadoHandlers<TF_RecebimentoGado>(&TF_Single_Form5::Handlers());
}

TF_RecebimentoGado::TF_RecebimentoGado(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadRecebimentoGado(*this, &Handlers());
}

void TF_RecebimentoGado::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    AbreOrdens();
}

void TF_RecebimentoGado::AbreOrdens() {
    Q_Ordens->Close();
    Q_Ordens->ParamByName("CODIGO_EMPRESA").SetAsFloat(RetornaEmpresa().AsFloat());
    Q_Ordens->Open();
}

void TF_RecebimentoGado::B_RecebeClick(ui::Component*) {
    if (!Q_Ordens->Active() || Q_Ordens->IsEmpty()) {
        ui::MessageDlg("Não há ordem de compra fechada para receber!", ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    host::TDadosRecebimento dados;
    dados.ordem = Q_Ordens->FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat();
    dados.placa = core::text::Trim(edtPlaca->Text());
    dados.conferente = core::text::Trim(edtConferente->Text());
    dados.curral = core::text::Trim(edtCurral->Text());
    // the invoice that came with the cattle: its number, value and rate go together
    if (const std::string nota = core::text::Trim(edtNota->Text()); !nota.empty()) {
        int64_t numero = 0;
        if (!core::text::TryStrToInt(nota, numero)) {
            ui::MessageDlg("Número da nota do produtor inválido: " + nota, ui::MsgDlgType::mtError, ui::mbOK);
            return;
        }
        dados.nota = static_cast<double>(numero);
        dados.valor = edtValor->Value();
        dados.icms = edtIcms->Value();
    } else {
        if (edtValor->Value() != 0) dados.valor = edtValor->Value();
        if (edtIcms->Value() != 0) dados.icms = edtIcms->Value();
    }
    try {
        const std::string linha = host::RecebeGado(host::ConexaoJanelasHost(), dados);
        ui::MessageDlg(linha, ui::MsgDlgType::mtInformation, ui::mbOK);
    } catch (const core::Exception& e) {
        ui::MessageDlg(e.what(), ui::MsgDlgType::mtError, ui::mbOK);
        return;
    }
    AbreOrdens();
}
