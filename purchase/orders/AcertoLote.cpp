// "Imprimir Acerto" of the lot tab: the lots to print go under key 1 of the IN-list, each
// lot as the lots of its settlements (or itself when it has none), then the statement window.
// Also the display of the order's ICMS collection guides and "Visualizar Tudo".
#include <memory>
#include <vector>

#include "framework/ORVEX.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/LoginOrdemCompra.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/OrdemCompraDetalheRelAdiantamento.h"

namespace {

// The lots that share a settlement with the lot, by lot number.
const char* const kAcertoLote =
    "SELECT DISTINCT L.NUMERO_LOTE, L.ID_LOTE_ABATE FROM ORVEX_PEC.ACERTO_LOTE AL, ORVEX_PEC.ACERTO A, "
    "ORVEX_PEC.ACERTO_LOTE AL2, ORVEX_PEC.LOTE_ABATE L WHERE AL.ID_LOTE_ABATE = :ID_LOTE_ABATE "
    "AND A.ID_ACERTO = AL.ID_ACERTO AND NVL(A.SITUACAO_ACERTO, ' ') <> 'C' AND AL2.ID_ACERTO = A.ID_ACERTO "
    "AND L.ID_LOTE_ABATE = AL2.ID_LOTE_ABATE ORDER BY L.NUMERO_LOTE";

void InsereLotesDoAcerto(double lote) {
    auto q = AbreConsulta(kAcertoLote, {{"ID_LOTE_ABATE", lote}});
    if (q->IsEmpty()) InsereClausulaIn(1, core::Variant(lote));
    for (; !q->Eof(); q->Next()) InsereClausulaIn(1, q->FieldByName("ID_LOTE_ABATE").Value());
}

}  // namespace

void TF_OrdemCompraDetalhe::SpeedButton5Click(ui::Component*) {
    GravaPendentes(*Q_LoteAbate);
    GravaPendentes(*Q_LoteAbatePreco);
    ui::Owned<TF_OrdemCompraDetalheRelAdiantamento> janela(ui::Create<TF_OrdemCompraDetalheRelAdiantamento>(this));
    const bool unico = cbxReciboUnico->Checked();
    janela->vORDEM_COMPRA = Ordem().FieldByName("Número Ordem Compra").AsFloat();
    janela->vFILTRA_LOTE_ABATE = 1;
    janela->vIMPRIME_RECIBO_UNICO = unico ? 1 : 0;
    LimpaClausulaIn(1);
    db::Query& lotes = *Q_LoteAbate;
    ui::BookmarkList& selecionados = DBGridLotes->SelectedRows();
    if (!unico) {
        if (!lotes.IsEmpty()) InsereLotesDoAcerto(lotes.FieldByName("ID_LOTE_ABATE").AsFloat());
    } else if (!lotes.IsEmpty()) {
        // the list stays on the lot the person is on
        const db::Bookmark aqui = lotes.GetBookmark();
        lotes.DisableControls();
        if (selecionados.Count() < 2) {
            for (lotes.First(); !lotes.Eof(); lotes.Next())
                InsereLotesDoAcerto(lotes.FieldByName("ID_LOTE_ABATE").AsFloat());
        } else {
            for (int i = 0; i < selecionados.Count(); ++i) {
                lotes.GotoBookmark(selecionados.Items(i));
                InsereLotesDoAcerto(lotes.FieldByName("ID_LOTE_ABATE").AsFloat());
            }
        }
        lotes.GotoBookmark(aqui);
        lotes.EnableControls();
    }
    janela->ShowModal();
}

void TF_OrdemCompraDetalhe::Qr_OrdemComprasGuiaAfterOpen(db::DataSet& d) {
    for (const char* campo : {"VALOR_ICMS", "VALOR_PAGAMENTO", "FRETE", "ICMS_PAUTA", "TAXA", "APROVEITAMENTO"})
        d.FieldByName(campo).SetDisplayFormat("##,###,##0.00");
}

void TF_OrdemCompraDetalhe::Visualizar1Click(ui::Component*) {
    // the supervisor's login the rest of the window asks, with its message and retry
    std::unique_ptr<TF_LoginOrdemCompra, ui::FreeDeleter> login(ui::Create<TF_LoginOrdemCompra>(this));
    login->ShowModal();
    if (login->conectou) SpeedButton2->SetVisible(!SpeedButton2->Visible());
}
