#include "slaughter/ServicosAbate.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/OrdemCompraDetalheRelAdiantamento.h"
#include "slaughter/GeraPesagemCarcaca.h"
#include "slaughter/Romaneio.h"

namespace abate {

namespace {

double LoteFocado(TF_OrdemCompraDetalhe& d) {
    db::Query& lote = *d.Q_LoteAbate;
    return lote.Active() && !lote.IsEmpty() ? lote.FieldByName("ID_LOTE_ABATE").AsFloat() : 0;
}

void GeraPesagem(TF_OrdemCompraDetalhe& d) {
    F_GeraPesagemCarcaca = ui::Create<TF_GeraPesagemCarcaca>(&d);
    struct Libera {
        ~Libera() {
            if (F_GeraPesagemCarcaca) F_GeraPesagemCarcaca->Free();
            F_GeraPesagemCarcaca = nullptr;
        }
    } libera;
    F_GeraPesagemCarcaca->ShowModal();
}

}  // namespace

void RegistraServicosAbate() {
    TF_OrdemCompraDetalhe::abate.geraPesagem = GeraPesagem;
    TF_OrdemCompraDetalhe::abate.imprimeRomaneio = [](TF_OrdemCompraDetalhe& d) { ImprimeRomaneioLote(LoteFocado(d), &d); };
    // The statement's e-mail attaches the lots' romaneios, written in the working folder.
    TF_OrdemCompraDetalheRelAdiantamento::romaneiosAcerto = [](double ordem, double empresa, bool filtraLote) {
        return GeraRomaneiosOrdem(ImpressoraRomaneio(), ordem, empresa, ".", filtraLote);
    };
}

}  // namespace abate
