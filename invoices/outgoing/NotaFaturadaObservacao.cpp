#include "invoices/outgoing/NotaFaturadaObservacao.h"

#include <string>
#include <vector>

#include "invoices/outgoing/ListaNotaFaturada.h"
#include "invoices/outgoing/NotaFaturadaObservacao.form.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_AtualizaObservacaoNota* F_AtualizaObservacaoNota = nullptr;

const ui::HandlerTable& TF_AtualizaObservacaoNota::Handlers() {
    return forms::NotaFaturadaObservacaoHandlers<TF_AtualizaObservacaoNota>(&TFilter::Handlers());
}

TF_AtualizaObservacaoNota::TF_AtualizaObservacaoNota(ui::Component* owner) : TFilter(owner) {
    forms::LoadNotaFaturadaObservacao(*this, &Handlers());
    F_AtualizaObservacaoNota = this;
}

TF_AtualizaObservacaoNota::~TF_AtualizaObservacaoNota() {
    if (F_AtualizaObservacaoNota == this) F_AtualizaObservacaoNota = nullptr;
}

void TF_AtualizaObservacaoNota::FormShow(ui::Component*) {
    ListaNotaFaturada* lista = ListaNotaFaturadaAberta();
    if (!lista) return;
    db::Query& notas = lista->NotasFiscais();
    if (notas.Active() && !notas.IsEmpty() && !notas.FieldByName("OBSERVACOES_CORPO").IsNull())
        Memo1->SetText(notas.FieldByName("OBSERVACOES_CORPO").AsString());
}

// All the marked invoices change together or none does; the list then shows what was written.
void TF_AtualizaObservacaoNota::B_OKClick(ui::Component* Sender) {
    TFilter::B_OKClick(Sender);
    ListaNotaFaturada* lista = ListaNotaFaturadaAberta();
    if (!lista) return;
    ui::DBGrid& grade = lista->Grade();
    db::Query& notas = lista->NotasFiscais();
    if (grade.SelectedRows().Count() == 0) return;
    db::Query grava;
    grava.SetDatabaseName(notas.DatabaseName());
    grava.SetSQLText(
        "/*PRG#6320*/ UPDATE ORVEX_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :OBSERVACOES_CORPO"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    db::Database& banco = lista->Base();
    if (!banco.InTransaction()) banco.StartTransaction();
    try {
        for (int i = 0; i < grade.SelectedRows().Count(); ++i) {
            notas.GotoBookmark(grade.SelectedRows().Items(i));
            if (notas.FieldByName("SITUACAO").AsString() != "G") continue;
            const std::string texto = AdrockRadioButton1->Checked()
                                          ? Memo1->Text()
                                          : notas.FieldByName("OBSERVACOES_CORPO").AsString() + " " + Memo1->Text();
            grava.ParamByName("OBSERVACOES_CORPO").SetAsString(texto);
            grava.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(notas.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
            grava.ExecSQL();
        }
        if (banco.InTransaction()) banco.Commit();
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        throw;
    }
    lista->Ativa_Query(lista->Romaneio().sequencial_romaneio);
}

void AbreObservacaoNotasFaturadas(ListaNotaFaturada& lista) {
    auto* dialogo = ui::Create<TF_AtualizaObservacaoNota>(&lista.Janela());
    ui::Owned<TF_AtualizaObservacaoNota> libera(dialogo);
    dialogo->ShowModal();
}
