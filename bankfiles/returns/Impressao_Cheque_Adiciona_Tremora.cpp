#include "bankfiles/returns/Impressao_Cheque_Adiciona_Tremora.h"

#include "bankfiles/returns/Impressao_Cheque_Adiciona_Tremora.form.h"
#include "bankfiles/returns/Impressao_Cheque_Tremora.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"

TF_Impressao_Cheque_Adiciona_Tremora* F_Impressao_Cheque_Adiciona_Tremora = nullptr;

namespace {

int ContaDaJanela() { return F_Impressao_Cheque_Tremora ? F_Impressao_Cheque_Tremora->seq_conta : 0; }

void Executa(const char* sql, const core::Variant& movimento) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SetSQLText(sql);
    q.ParamByName("movimento").SetValue(movimento);
    q.ExecSQL();
}

}  // namespace

const ui::HandlerTable& TF_Impressao_Cheque_Adiciona_Tremora::Handlers() {
    return forms::Impressao_Cheque_Adiciona_TremoraHandlers<TF_Impressao_Cheque_Adiciona_Tremora>(nullptr);
}

TF_Impressao_Cheque_Adiciona_Tremora::TF_Impressao_Cheque_Adiciona_Tremora(ui::Component* owner)
    : TF_Single_Form(owner) {
    forms::LoadImpressao_Cheque_Adiciona_Tremora(*this, &Handlers());
    // The base's exit button is this dialog's OK: it adds and stays.
    B_Sair->OnClick = [this](ui::Component* s) { B_SairClick(s); };
}

void TF_Impressao_Cheque_Adiciona_Tremora::FormCreate(ui::Component* Sender) {
    TF_Single_Form::FormCreate(Sender);
    AdrockRadioGroup1->SetItemIndex(0);
    AdrockDateTimeEdit1->SetEnabled(false);
    AdrockDateTimeEdit2->SetEnabled(false);
}

void TF_Impressao_Cheque_Adiciona_Tremora::AdrockRadioGroup1Click(ui::Component*) {
    const bool impressos = AdrockRadioGroup1->ItemIndex() == 1;
    if (!impressos) {
        AdrockDateTimeEdit1->SetText("");
        AdrockDateTimeEdit2->SetText("");
    }
    AdrockDateTimeEdit1->SetEnabled(impressos);
    AdrockDateTimeEdit2->SetEnabled(impressos);
}

void TF_Impressao_Cheque_Adiciona_Tremora::Reabre(db::Query* q) {
    q->Close();
    q->ParamByName("conta").SetAsInteger(ContaDaJanela());
    if (q == Q_Impresso) {
        q->ParamByName("inicial").SetAsDateTime(AdrockDateTimeEdit1->Date().DateOf());
        q->ParamByName("final").SetAsDateTime(AdrockDateTimeEdit2->Date().DateOf());
    }
    q->Open();
    q->FieldByName("VALOR").SetDisplayFormat("###,###,##0.00");
}

void TF_Impressao_Cheque_Adiciona_Tremora::b_executaClick(ui::Component*) {
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    if (AdrockRadioGroup1->ItemIndex() != 1) {
        Reabre(Q_Nao_Impresso);
        DS_Busca->SetDataSet(Q_Nao_Impresso);
        return;
    }
    auto recusa = [this](const char* texto) {
        ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK);
        AdrockDateTimeEdit1->SetFocus();
    };
    if (AdrockDateTimeEdit1->IsEmpty() || AdrockDateTimeEdit2->IsEmpty())
        return recusa("Período inicial e/ou final não pode ficar em branco !");
    if (AdrockDateTimeEdit2->Date().DateOf() < AdrockDateTimeEdit1->Date().DateOf())
        return recusa("Período inicial não pode ser maior que o final !");
    Reabre(Q_Impresso);
    DS_Busca->SetDataSet(Q_Impresso);
}

void TF_Impressao_Cheque_Adiciona_Tremora::B_SairClick(ui::Component*) {
    db::DataSet* busca = DS_Busca->GetDataSet();
    if (!busca || !busca->Active() || busca->IsEmpty()) return;
    const core::Variant movimento = busca->Fields(3).AsVariant();
    db::Query existe;
    existe.SetDatabaseName("Data_Base");
    existe.SetSQLText("select imprime from ORVEX_FIN.Work_Cheque where sequencial_movimento_bancario = :movimento");
    existe.ParamByName("movimento").SetValue(movimento);
    existe.Open();
    if (!existe.IsEmpty() && !existe.Fields(0).IsNull() && existe.Fields(0).AsInteger() == 1) {
        ui::MessageDlg("Este registro já existe !", ui::MsgDlgType::mtError, ui::mbOK);
        DBGrid1->SetFocus();
        return;
    }
    if (!existe.IsEmpty())
        Executa("update ORVEX_FIN.work_cheque set imprime = 1 where sequencial_movimento_bancario = :movimento", movimento);
    else
        Executa("insert into ORVEX_FIN.work_cheque (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DOCUMENTO,"
                " NOMINAL, VALOR, IMPRIME, RECIBO, DATA)"
                " select sequencial_movimento_bancario, sequencial_conta_corrente, documento, nominal, valor, 1,"
                " imprime_recibo, data from ORVEX_FIN.movimento_bancario where sequencial_movimento_bancario = :movimento",
                movimento);
    if (F_Impressao_Cheque_Tremora && F_Impressao_Cheque_Tremora->Q_Work_Cheque->Active())
        F_Impressao_Cheque_Tremora->Q_Work_Cheque->Refresh();
    Reabre(Q_Nao_Impresso);
    if (Q_Impresso->Active()) Reabre(Q_Impresso);
}

void TF_Impressao_Cheque_Adiciona_Tremora::DBGrid1DblClick(ui::Component* Sender) {
    if (B_Sair->Enabled()) B_SairClick(Sender);
}

void TF_Impressao_Cheque_Adiciona_Tremora::b_cancelaClick(ui::Component*) { Close(); }
