#include "invoices/outgoing/NotaFaturadaReceituarios.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/ListaNotaFaturada.h"
#include "invoices/outgoing/NotaFaturadaReceituarios.form.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_Receituarios* F_Receituarios = nullptr;

const ui::HandlerTable& TF_Receituarios::Handlers() {
    return forms::NotaFaturadaReceituariosHandlers<TF_Receituarios>(&TF_Single_Form::Handlers());
}

TF_Receituarios::TF_Receituarios(ui::Component* owner) : TF_Single_Form(owner) {
    forms::LoadNotaFaturadaReceituarios(*this, &Handlers());
    F_Receituarios = this;
}

TF_Receituarios::~TF_Receituarios() {
    if (F_Receituarios == this) F_Receituarios = nullptr;
}

void TF_Receituarios::btSelecionaTodosClick(ui::Component*) {
    db::Query& q = *Q_ReceituarioB;
    for (q.First(); !q.Eof(); q.Next()) DBGrid1->SelectedRows().SetCurrentRowSelected(true);
}

// The current row must be one of the picked ones: printing what the person is not looking at
// is refused.
void TF_Receituarios::b_imprimirClick(ui::Component*) {
    LimpaClausulaIn(0);
    db::Query& q = *Q_ReceituarioB;
    ui::BookmarkList& marcadas = DBGrid1->SelectedRows();
    if (marcadas.Count() == 0 || q.IsEmpty() || !marcadas.CurrentRowSelected()) {
        ui::MessageDlg("ATENÇÃO: É necessário selecionar o(s) receituario(s) !", ui::MsgDlgType::mtInformation, ui::mbOK,
                       &ModuleApplication());
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        core::SysAbort();
    }
    const db::Bookmark atual = q.GetBookmark();
    q.DisableControls();
    try {
        for (int i = 0; i < marcadas.Count(); ++i) {
            q.GotoBookmark(marcadas.Items(i));
            InsereClausulaIn(0, q.FieldByName("ID_EMISSAO_RECEITUARIO").Value());
        }
        q.GotoBookmark(atual);
    } catch (...) {
        q.EnableControls();
        throw;
    }
    q.EnableControls();
    if (ListaNotaFaturada* lista = ListaNotaFaturadaAberta()) lista->Imprime_Receituario();
}

void MostraReceituarios(ListaNotaFaturada& lista) {
    if (!F_Receituarios) ui::Create<TF_Receituarios>(&lista.Janela());
    F_Receituarios->Q_ReceituarioB->Close();
    F_Receituarios->Q_ReceituarioB->Open();
    F_Receituarios->DBGrid1->SelectedRows().Clear();
    F_Receituarios->ShowModal();
}
