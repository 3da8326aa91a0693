#include "purchase/orders/PrecoLote.h"

#include "framework/ORVEX.h"

double UnitarioCalculado(double negociado, double descontoPercentual, const std::string& tipoBonus, double bonus) {
    const double valorBonus = tipoBonus == "V" ? bonus : negociado * bonus / 100;
    return negociado - ArredondaValor(2, negociado * descontoPercentual / 100) + ArredondaValor(2, valorBonus);
}

double PesoLiquidoVivo(double peso, double descontoPercentual, double aproveitamento, double descontoPeso) {
    return (peso - peso * descontoPercentual / 100) * aproveitamento / 100 - descontoPeso;
}

double TotalLinhaPreco(double pesoLiquido, double unitario, bool arroba) {
    return ArredondaValor(2, arroba ? pesoLiquido * unitario / 15 : pesoLiquido * unitario);
}
