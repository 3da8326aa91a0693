#include "purchase/orders/LoginOrdemCompra.h"

#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Types.h"
#include "platform/ui/Menus.h"
#include "purchase/orders/LoginOrdemCompra.form.h"

TLoginSupervisor::TLoginSupervisor(ui::Component* owner) : TCF_Login(owner) {}

void TLoginSupervisor::FormActivate(ui::Component*) {
    Edit1->SetText(RetornaUsuario());
    Edit2->SetFocus();
}

void TLoginSupervisor::FormKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_RETURN) {
        Key = 0;
        ui::Dispatch::Click(*B_Ok);
    } else if (Key == ui::VK_ESCAPE) {
        Key = 0;
        ui::Dispatch::Click(*B_Cancel);
    }
}

void TLoginSupervisor::B_CancelClick(ui::Component*) {
    Database_Login->Close();
    Close();
}

bool TLoginSupervisor::Confirma() {
    try {
        Database_Login->Close();
        Database_Login->Params().Clear();
        Database_Login->Params().Add("USER NAME=" + Edit1->Text());
        Database_Login->Params().Add("PASSWORD=" + Edit2->Text());
        Database_Login->Open();
    } catch (const std::exception&) {
        // A wrong user or password is an answer, not a failure.
    }
    conectou = Database_Login->Connected();
    if (!conectou) return false;
    current_user = Edit1->Text();
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT USER_ID FROM ALL_USERS WHERE USERNAME = :USERNAME");
    q.ParamByName("USERNAME").SetAsString(core::text::UpperCase(current_user));
    q.Open();
    codigo_user = q.IsEmpty() ? 0 : static_cast<int>(q.Fields(0).AsInteger());
    SetModalResult(ui::mrOk);
    return true;
}

const ui::HandlerTable& TF_LoginOrdemCompra::Handlers() {
    return forms::LoginOrdemCompraHandlers<TF_LoginOrdemCompra>(nullptr);
}

TF_LoginOrdemCompra::TF_LoginOrdemCompra(ui::Component* owner) : TLoginSupervisor(owner) {
    forms::LoadLoginOrdemCompra(*this, &Handlers());
}

void TF_LoginOrdemCompra::B_OkClick(ui::Component*) {
    if (Confirma()) {
        Close();
        return;
    }
    ui::MessageDlg("Senha e usuário não combinam !", ui::MsgDlgType::mtError, ui::mbOK);
    current_user.clear();
    Edit2->SetFocus();
}

bool ValidaProcedencia(db::DataSet& ordem) {
    const core::Variant exige =
        RetornaCampo("ORVEX_PEC.DESTINO_ABATE", "EXIGE_CONFERENCIA_ASSINATURA", "ID_DESTINO_ABATE", "",
                     ordem.FieldByName("ID_DESTINO_ABATE").AsVariant());
    if ((exige.IsNull() ? 0 : exige.AsInteger()) != 1) return true;
    db::Field& destino = ordem.FieldByName("ID_DESTINO_ABATE");
    const bool mudou = ordem.State() == db::DataSetState::Insert ||
                       (ordem.State() == db::DataSetState::Edit && destino.AsVariant() != destino.OldValue());
    if (!mudou) return true;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT R.ID_ORDEM_COMPRA_GADO, MAX(NVL(A.DOCUMENTACAO_ACEITA, 0)) DOCUMENTACAO_ACEITA");
    q.SQL().Add("  FROM ORVEX_PEC.RECEBIMENTO_GADO R");
    q.SQL().Add("  LEFT JOIN ORVEX_PEC.RECEBIMENTO_GADO_ASSINATURA A");
    q.SQL().Add("    ON A.ID_RECEBIMENTO_GADO_ASSINATURA = R.ID_RECEBIMENTO_GADO_ASSINATURA");
    q.SQL().Add(" WHERE R.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO");
    q.SQL().Add(" GROUP BY R.ID_ORDEM_COMPRA_GADO");
    q.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(ordem.FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat());
    q.Open();
    if (q.IsEmpty() || q.FieldByName("DOCUMENTACAO_ACEITA").AsInteger() != 0) return true;
    ui::MessageDlg("Atenção! Não é permitido informar a Procedência " + ordem.FieldByName("SIGLA").AsString() +
                       " pois a Ordem de Compra " + ordem.FieldByName("ID_ORDEM_COMPRA_GADO").AsString() +
                       " possui Recebimento sem Conferência de Assinatura ou com a Documentação Recusada.",
                   ui::MsgDlgType::mtWarning, ui::mbOK);
    return false;
}
