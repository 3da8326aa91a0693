#include "purchase/orders/PrecoLote.h"

#include <cmath>

#include "framework/ORVEX.h"

double UnitarioCalculado(double negociado, double descontoPercentual, const std::string& tipoBonus, double bonus) {
    const double valorBonus = tipoBonus == "V" ? bonus : negociado * bonus / 100;
    return negociado - ArredondaValor(2, negociado * descontoPercentual / 100) + ArredondaValor(2, valorBonus);
}

double PesoLiquidoVivo(double peso, double descontoPercentual, double aproveitamento, double descontoPeso) {
    return (peso - descontoPeso - peso * descontoPercentual / 100) * aproveitamento / 100;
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

EstadoModoPreco RegrasModoPreco(const EntradaModoPreco& e) {
    EstadoModoPreco s;
    const bool vivaNaOrdemViva = !e.pesoMorto && e.linhaViva;
    s.especieNota = e.pesoMorto ? !e.loteLiberado : true;
    s.especiePauta = vivaNaOrdemViva || !e.loteLiberado;
    const bool condenadaViva = vivaNaOrdemViva && e.condenacao;
    s.descontoEfetuado = e.controleDesconto == 0 && !condenadaViva;
    s.quantidadeAcerto = !condenadaViva;
    s.funrural = true;
    // The quota of a company that releases no prices fixes the adjusted price.
    const bool cotaFixa = e.validarCotaOc == 1 && e.utilizaLiberacaoPreco == 0;
    const bool unitario = !cotaFixa && e.validarCotaOc != 2 && e.controleDesconto == 0;
    s.permiteAlterarPrecos = e.funcionarioAlteraPrecos && e.controleDesconto == 0;
    s.unitarioAjustado = e.pesoMorto ? s.permiteAlterarPrecos && unitario : unitario;
    if (vivaNaOrdemViva) {
        s.pesoBruto = e.pesagemItemRecebimento == 0;
        s.quantidade = e.pesagemItemRecebimento == 0 && !e.condenacao;
        s.classificacao = s.tipificacao = s.qualidade = !e.condenacao;
    }
    if (!e.pesoMorto && e.segmentarVivo) s.tipificacao = s.quantidade = s.pesoBruto = false;
    return s;
}

namespace {

// The database's ROUND to cents: halves away from zero.
double Centavos(double v) { return std::round(v * 100) / 100; }

}  // namespace

ResumoLote CalculaResumoLote(const EntradaResumoLote& e) {
    ResumoLote r;
    double bruto = 0, funruralLinhas = 0;
    for (const LinhaResumoLote& l : e.linhas) {
        const double valor = e.arroba ? l.pesoLiquido * l.unitario / 15 : l.pesoLiquido * l.unitario;
        bruto += valor;
        funruralLinhas += Centavos(valor * e.aliquotaFunrural / 100);
        r.totalCabecas += l.quantidadeAcerto;
    }
    r.totalGeral = Centavos(bruto);
    r.valorFunrural = e.funruralAcertos != 0 ? e.funruralAcertos : funruralLinhas;
    const bool programa = e.programaBonus && e.participaProgramaBonus;
    const double base = r.totalGeral - r.valorFunrural;
    const auto bonus = [&](double percentual, bool vale) { return vale ? Centavos(base * percentual / 100) : 0.0; };
    r.bonusFidelidade = bonus(e.bonusFidelidade, programa);
    r.bonusUe = bonus(e.bonusUe, programa && e.propriedadeHabilitadoUe);
    r.bonusQualidade = bonus(e.bonusQualidade, programa);
    r.valorLiquido = r.totalGeral - r.valorFunrural + r.bonusFidelidade + r.bonusUe + r.bonusQualidade;
    return r;
}

double PesoLiquidoLinha(const EntradaPesoLiquido& e) {
    double base = 0;
    if (!e.pesoMorto) {
        if (e.descontoEfetuado > 0) base = e.peso - e.descontoEfetuado * e.peso / 100;
        else if (e.descontoTipificacao > 0) base = e.peso - e.descontoTipificacao * e.peso / 100;
        else base = e.peso;
    } else {
        base = e.descontoEfetuado == 0 ? e.pesoPesagens
                                       : e.pesoPesagens - e.descontoEfetuado * e.pesoPesagens / 100;
    }
    return base - e.descontoPeso;
}

CorLinhaPreco CorDaLinhaPreco(const std::string& situacaoAprovacao, bool selecionada) {
    if (selecionada) return {0x00FFFFFF, 0x006A240A, true};
    return {situacaoAprovacao == "R" ? 0x000000FFu : 0x00000000u, 0, false};
}
