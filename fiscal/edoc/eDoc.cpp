#include "fiscal/edoc/eDoc.h"

#include "fiscal/edoc/eDoc.form.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

TF_eDoc* F_eDoc = nullptr;

const ui::HandlerTable& TF_eDoc::Handlers() {
    return forms::eDocHandlers<TF_eDoc>(nullptr);
}

TF_eDoc::TF_eDoc(ui::Component* owner) : ui::Form(owner) {
    forms::LoadeDoc(*this, &Handlers());
}

void TF_eDoc::gerenciarOrdemCompra(int ordemCompra) {
    Q_DocumentosOrdem->Close();
    Q_DocumentosOrdem->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(ordemCompra);
    Q_DocumentosOrdem->Open();
    if (Q_DocumentosOrdem->IsEmpty()) {
        ui::MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    Q_DocumentosOrdem->FieldByName("VALOR_TOTAL").SetDisplayFormat("##,###,##0.00");
    lblOrdemCompra->SetCaption("Ordem de Compra " + std::to_string(ordemCompra));
    PageControl1->SetActivePage(tsOrdemCompra);
    ShowModal();
}
