#pragma once
// The first amounts of a settlement line for an open title, before the clerk touches them:
// open and updated values, the fine and interest of a late title and the early-payment
// discount and rebate, each put into the additions and deductions the company's switches say.
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace receber {

struct TituloAberto {
    double valorAberto = 0, valorAtualizado = 0, valorMulta = 0, valorMora = 0;
    int diasAtraso = 0;
    core::Variant dataDesconto;  // Null: no discount date
    double desconto = 0;         // percent of the value
    double abatimento = 0;
};

// The eight switches of the company's financial parameters (true = on).
struct DestinoValores {
    bool acrescimo1Multa = false, acrescimo1Mora = false, acrescimo2Multa = false, acrescimo2Mora = false;
    bool desconto1DescontoAte = false, desconto2DescontoAte = false;
    bool desconto1Abatimento = false, desconto2Abatimento = false;
};

struct ValoresLinha {
    double valorBruto = 0, valorLiquido = 0, acrescimo1 = 0, acrescimo2 = 0, desconto1 = 0, desconto2 = 0;
};

ValoresLinha PrimeirosValores(const TituloAberto& t, const DestinoValores& d, core::DateTime dataBase);

}  // namespace receber
