#include "finance/receivables/Instrucao_Titulo_Detalhe.h"

#include "finance/receivables/Instrucao_Titulo.h"
#include "finance/receivables/Instrucao_Titulo_Detalhe.form.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"

TF_Instrucao_Titulo_Detalhe* F_Instrucao_Titulo_Detalhe = nullptr;

namespace tx = core::text;

const ui::HandlerTable& TF_Instrucao_Titulo_Detalhe::Handlers() {
    return forms::Instrucao_Titulo_DetalheHandlers<TF_Instrucao_Titulo_Detalhe>(nullptr);
}

TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(ui::Component* owner)
    : TFilter(owner), janela_(&dynamic_cast<TF_Instrucao_Titulo&>(*owner)) {
    forms::LoadInstrucao_Titulo_Detalhe(*this, &Handlers());
    db::DataSource* ds = janela_->DS_Instrucao;
    AdrockDBDateTimeEdit1->SetDataSource(ds);
    DBEdit1->SetDataSource(ds);
    DBMemo1->SetDataSource(ds);
    if (!F_Instrucao_Titulo_Detalhe) F_Instrucao_Titulo_Detalhe = this;
}

TF_Instrucao_Titulo_Detalhe::~TF_Instrucao_Titulo_Detalhe() {
    if (F_Instrucao_Titulo_Detalhe == this) F_Instrucao_Titulo_Detalhe = nullptr;
}

void TF_Instrucao_Titulo_Detalhe::FormShow(ui::Component*) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    janela_->Q_Instrucao->FieldByName("DATA").SetAsDateTime(DataServidor().DateOf());
    AdrockDBDateTimeEdit1->SetEnabled(false);
}

void TF_Instrucao_Titulo_Detalhe::B_OKClick(ui::Component*) {
    const auto recusa = [this](const std::string& texto) {
        ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        throw core::Abort();
    };
    const core::Variant codigo(static_cast<double>(tx::StrToInt(tx::Trim(janela_->Edit_Instrucao->Text()))));
    const std::string tipo =
        RetornaCampo("ORVEX_FIN.INSTRUCAO_COBRANCA", "TIPO_COMPLEMENTO", "CODIGO_INSTRUCAO_COBRANCA", "", codigo).AsString();
    db::MemTable& linha = *janela_->Q_Instrucao;
    if (tipo == "N" && tx::StrToFloat(tx::Trim(DBEdit1->Text())) < 0) recusa("Não são permitidos valores negativos!");
    core::DateTime data;
    if (tipo == "D" && !tx::TryStrToDate(tx::Trim(linha.FieldByName("COMPLEMENTO").AsString()), data))
        recusa("Data inválida. Por favor, verifique!");
    db::Field& complemento = linha.FieldByName("COMPLEMENTO");
    if (janela_->DBGrid1->SelectedRows().Count() > 1 && !complemento.ReadOnly()) complemento.SetAsString(DBEdit1->Text());
    SetModalResult(ui::mrOk);
}

void TF_Instrucao_Titulo_Detalhe::B_CancelaClick(ui::Component*) { SetModalResult(ui::mrCancel); }

void TF_Instrucao_Titulo_Detalhe::Ok1Click(ui::Component*) {
    if (B_OK->Enabled()) B_OK->Click();
}

void TF_Instrucao_Titulo_Detalhe::Cancela1Click(ui::Component*) {
    if (B_Cancela->Enabled()) B_Cancela->Click();
}
