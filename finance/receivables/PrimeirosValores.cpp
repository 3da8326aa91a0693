#include "finance/receivables/PrimeirosValores.h"

namespace receber {

ValoresLinha PrimeirosValores(const TituloAberto& t, const DestinoValores& d, core::DateTime dataBase) {
    ValoresLinha v;
    v.valorLiquido = t.valorAtualizado;
    v.valorBruto = t.valorAberto;
    // A fine the server reports for a title not late is not charged.
    if (t.diasAtraso > 0) {
        if (d.acrescimo1Multa) v.acrescimo1 += t.valorMulta;
        if (d.acrescimo1Mora) v.acrescimo1 += t.valorMora;
        if (d.acrescimo2Multa) v.acrescimo2 += t.valorMulta;
        if (d.acrescimo2Mora) v.acrescimo2 += t.valorMora;
    }
    if (!t.dataDesconto.IsNull() && dataBase.DateOf() <= t.dataDesconto.AsDateTime().DateOf()) {
        const double desconto = t.desconto / 100 * v.valorBruto;
        if (d.desconto1DescontoAte) v.desconto1 += desconto;
        if (d.desconto2DescontoAte) v.desconto2 += desconto;
    }
    if (d.desconto1Abatimento) v.desconto1 += t.abatimento;
    if (d.desconto2Abatimento) v.desconto2 += t.abatimento;
    return v;
}

}  // namespace receber
