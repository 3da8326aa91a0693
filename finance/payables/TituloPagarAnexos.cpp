#include "finance/payables/TituloPagarAnexos.h"

#include <filesystem>

#include "finance/payables/TituloPagarAnexos.form.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"

TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;

const ui::HandlerTable& TF_Titulo_Pagar_Detalhe_Anexos::Handlers() {
    return forms::TituloPagarAnexosHandlers<TF_Titulo_Pagar_Detalhe_Anexos>(nullptr);
}

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadTituloPagarAnexos(*this, &Handlers());
    db::DataSource* ds = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(*owner).DS_TituloPagarAnexos;
    edtArquivo->SetDataSource(ds);
    edtDescricao->SetDataSource(ds);
    if (!F_Titulo_Pagar_Detalhe_Anexos) F_Titulo_Pagar_Detalhe_Anexos = this;
}

TF_Titulo_Pagar_Detalhe_Anexos::~TF_Titulo_Pagar_Detalhe_Anexos() {
    if (F_Titulo_Pagar_Detalhe_Anexos == this) F_Titulo_Pagar_Detalhe_Anexos = nullptr;
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(ui::Component* Sender) {
    arquivoAnexado.clear();
    FirstTabField = edtArquivo;
    TF_DetailGrid2::FormShow(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(ui::Component* Sender) {
    FirstTabField = edtArquivo;
    TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick(ui::Component*) {
    if (!OpenDialogAnexo->Execute() || OpenDialogAnexo->FileName().empty()) return;
    arquivoAnexado = OpenDialogAnexo->FileName();
    if (edtDescricao->CanFocus()) edtDescricao->SetFocus();
    edtArquivo->DataSource()->GetDataSet()->FieldByName("NOME_ARQUIVO").SetAsString(
        std::filesystem::path(arquivoAnexado).filename().string());
}

void TF_Titulo_Pagar_Detalhe_Anexos::edtArquivoKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) B_AnexoClick(B_Anexo);
}
