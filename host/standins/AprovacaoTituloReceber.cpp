#include "host/standins/AprovacaoTituloReceber.h"

#include "host/standins/AprovacaoTituloReceber.form.h"
#include "host/standins/Aprovacao.h"
#include "host/standins/JanelasHost.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_AprovacaoTituloReceber* F_AprovacaoTituloReceber = nullptr;

const ui::HandlerTable& TF_AprovacaoTituloReceber::Handlers() {
    return forms::AprovacaoTituloReceberHandlers<TF_AprovacaoTituloReceber>(&TF_Single_Form5::Handlers());
}

TF_AprovacaoTituloReceber::TF_AprovacaoTituloReceber(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadAprovacaoTituloReceber(*this, &Handlers());
    // the statement `aprova --list` runs
    Q_Titulos->SetSQLText(host::kSqlTitulosAguardandoAprovacao);
}

void TF_AprovacaoTituloReceber::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    AbreTitulos();
}

void TF_AprovacaoTituloReceber::AbreTitulos() {
    Q_Titulos->Close();
    Q_Titulos->Open();
    Q_Titulos->FieldByName("VALOR").SetDisplayFormat(",0.00");
}

void TF_AprovacaoTituloReceber::B_AprovaClick(ui::Component*) { Decide(false); }
void TF_AprovacaoTituloReceber::B_RecusaClick(ui::Component*) { Decide(true); }

void TF_AprovacaoTituloReceber::Decide(bool recusa) {
    if (!Q_Titulos->Active() || Q_Titulos->IsEmpty()) {
        ui::MessageDlg("Não há título aguardando aprovação!", ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    const db::Field& titulo = Q_Titulos->FieldByName("SEQUENCIAL_TITULO_RECEBER");
    const std::string numero = Q_Titulos->FieldByName("NUMERO_TITULO").AsString();
    try {
        host::AprovaTitulo(host::ConexaoJanelasHost(), titulo.AsFloat(), recusa);
        ui::MessageDlg("Título " + numero + (recusa ? " recusado." : " aprovado."), ui::MsgDlgType::mtInformation,
                       ui::mbOK);
    } catch (const core::Exception& e) {
        ui::MessageDlg(e.what(), ui::MsgDlgType::mtError, ui::mbOK);
    }
    AbreTitulos();
}
