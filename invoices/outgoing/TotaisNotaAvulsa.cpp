#include "invoices/outgoing/TotaisNotaAvulsa.h"

#include <cmath>

#include "framework/Funcoes.h"

namespace nota_avulsa {

double Truncar(double valor) {
    // The small bias keeps 0.125 from reading as 0.12499999 in binary.
    const double escalado = valor * 100.0;
    return (escalado < 0 ? -std::floor(-escalado + 0.5 + 1e-9) : std::floor(escalado + 0.5 + 1e-9)) / 100.0;
}

namespace {

bool PorPeso(const ItemTotais& i) { return i.codigo_unidade_medida == "KG"; }

double Produtos(const ItemTotais& i, bool valorCheio) {
    if (valorCheio) return i.valor_total;
    return PorPeso(i) ? Truncar(i.peso * i.valor_unitario) : TruncaDecimais(2, i.quantidade * i.valor_unitario);
}

double Desconto(const ItemTotais& i) {
    if (i.desconto_valor > 0) return i.desconto_valor;
    // The percentage applies to weight times price also for units other than "KG".
    if (i.desconto_percentual > 0) return i.desconto_percentual * Truncar(i.peso * i.valor_unitario) / 100.0;
    return 0;
}

double Ipi(const ItemTotais& i) {
    if (i.ipi <= 0) return i.ipi_valor;
    return i.ipi / 100.0 * ((PorPeso(i) ? i.peso : i.quantidade) * i.valor_unitario);
}

}  // namespace

Totais CalculaTotais(const CabecalhoTotais& c, const std::vector<ItemTotais>& itens,
                     const std::vector<double>& descontosNota) {
    double desconto = 0;
    for (double v : descontosNota) desconto += v;
    double produtos = 0, ipi = 0, inss = 0, irrf = 0, iss = 0, st = 0, peso = 0, quantidade = 0;
    for (const ItemTotais& i : itens) {
        produtos += Produtos(i, c.valor_cheio);
        desconto += Desconto(i);
        peso += i.peso;
        quantidade += i.quantidade;
        if (i.inss > 0) inss += i.valor_total * i.inss / 100.0;
        if (i.irrf > 0) irrf += i.valor_total * i.irrf / 100.0;
        if (i.iss > 0) iss += i.valor_total * i.iss / 100.0;
        ipi += Ipi(i);
        st += i.valor_icms_st;
    }
    Totais t;
    // Without items the typed products value stands.
    t.total_produtos = produtos <= 0 ? c.total_produtos : produtos;
    t.valor_ipi = ipi >= 0 ? ipi : c.valor_ipi;
    const double termoIss = c.incide_iss == 1 ? iss : 0;
    // Small IRRF retentions (up to 10.00) are not withheld.
    double total = irrf > 10.0 ? t.total_produtos + ipi - irrf - inss - desconto - termoIss
                               : t.valor_ipi + t.total_produtos - inss - desconto - termoIss;
    if (st > 0) total += st;
    if (c.despesas_acessorias > 0) total += c.despesas_acessorias;
    t.valor_total = total < 0 ? 0 : total;
    if (desconto > 0) t.desconto_valor = desconto;
    t.peso = peso;
    t.quantidade = quantidade;
    t.valor_icms_st = st;
    return t;
}

}  // namespace nota_avulsa
