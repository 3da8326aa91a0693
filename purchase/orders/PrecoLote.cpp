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

RendimentoLote CalculaRendimentoLote(double pesoFazenda, double descontoQuilos, double pesoAbate) {
    RendimentoLote r;
    if (pesoFazenda > 0) r.pesoFazendaLiquido = pesoFazenda - descontoQuilos;
    // A discount that eats the whole farm weight leaves no yield to speak of, not a division by zero.
    if (pesoFazenda > 0 && pesoAbate > 0 && r.pesoFazendaLiquido > 0)
        r.rendimento = ArredondaValor(2, pesoAbate / r.pesoFazendaLiquido * 100);
    return r;
}
