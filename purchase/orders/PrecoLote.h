#pragma once
// The arithmetic of a lot's price row: the calculated unit price with its discount and bonus,
// the net live weight and the row's total, rounded as the window rounds (halves to even).
#include <string>

// Negotiated price less its discount (percent), plus its bonus: "V" an amount per unit, any
// other kind a percentage of the negotiated price; each part rounded to cents first.
double UnitarioCalculado(double negociado, double descontoPercentual, const std::string& tipoBonus, double bonus);
// Live weight less its discount (percent), by the yield (percent), less the weight discount.
double PesoLiquidoVivo(double peso, double descontoPercentual, double aproveitamento, double descontoPeso);
// Net weight by unit price, over 15 when the company buys by arroba ("@"), to cents.
double TotalLinhaPreco(double pesoLiquido, double unitario, bool arroba);

// A lot's live-weight deal: the farm weight less the slaughter's discounted kilos (0 without
// a farm weight) and the real yield of the slaughter weight over it, percent to cents (0
// unless the farm weight, its net and the slaughter weight are all above 0).
struct RendimentoLote {
    double pesoFazendaLiquido = 0;
    double rendimento = 0;
};
RendimentoLote CalculaRendimentoLote(double pesoFazenda, double descontoQuilos, double pesoAbate);
