#include "invoices/incoming/NotaEntradaDetalheTituloAdiantamento.h"

#include <vector>

#include "framework/Consultas.h"
#include "invoices/incoming/ListaNotasEntrada.h"
#include "invoices/incoming/NotaEmEdicao.h"
#include "invoices/incoming/NotaEntradaDetalheTituloAdiantamento.form.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

const ui::HandlerTable& TF_NotaEntradaDetalheTituloAdiantamento::Handlers() {
    return forms::NotaEntradaDetalheTituloAdiantamentoHandlers<TF_NotaEntradaDetalheTituloAdiantamento>(&TF_Single_Form5::Handlers());
}

TF_NotaEntradaDetalheTituloAdiantamento::TF_NotaEntradaDetalheTituloAdiantamento(ui::Component* owner)
    : TCF_OrdemCompraTituloAdiantamento(owner) {
    forms::LoadNotaEntradaDetalheTituloAdiantamento(*this, &Handlers());
    Q_Titulo_Adiantamento->AfterOpen = [](db::DataSet& d) {
        for (const char* c : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"}) d.FieldByName(c).SetDisplayFormat(",0.00");
    };
}

TF_NotaEntradaDetalheTituloAdiantamento::~TF_NotaEntradaDetalheTituloAdiantamento() = default;

void TF_NotaEntradaDetalheTituloAdiantamento::AbreTitulos() {
    const db::Query& nota = ListaNotasEntradaAberta()->Notas();
    db::Query& q = *Q_Titulo_Adiantamento;
    q.Close();
    q.ParamByName("CGC").SetValue(nota.FieldByName("CGC_FORNECEDOR").Value());
    q.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
    q.Open();
}

// The chosen advances are attached all together or not at all.
void TF_NotaEntradaDetalheTituloAdiantamento::SpeedButton1Click(ui::Component*) {
    const ui::BookmarkList& selecao = DBGrid1->SelectedRows();
    if (selecao.Count() == 0) {
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        notas::Recusa("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !");
    }
    db::Query& q = *Q_Titulo_Adiantamento;
    std::vector<core::Variant> titulos;
    for (int i = 0; i < selecao.Count(); ++i) {
        q.GotoBookmark(selecao.Items(i));
        titulos.push_back(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
    }
    const core::Variant nota = ListaNotasEntradaAberta()->Notas().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
    db::Database& base = q.GetDatabase();
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        for (const core::Variant& t : titulos)
            notas::Executa("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :N WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                           {{"N", nota}, {"T", t}});
        if (propria && base.InTransaction()) base.Commit();
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
    AbreTitulos();
    if (NotaEmEdicao* nota = NotaEmEdicaoAberta()) nota->AbreTitulos();
}
