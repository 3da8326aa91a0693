#pragma once
// The arithmetic of a lot's price row: the calculated unit price with its discount and bonus,
// the net live weight and the row's total, rounded as the window rounds (halves to even).
#include <string>
#include <vector>

// Negotiated price less its discount (percent), plus its bonus: "V" an amount per unit, any
// other kind a percentage of the negotiated price; each part rounded to cents first.
double UnitarioCalculado(double negociado, double descontoPercentual, const std::string& tipoBonus, double bonus);
// Live weight less the weight discount and its discount (percent), by the yield (percent): the
// one rule of a price row's net weight, for its save and for the closing check alike.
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

// What price-change mode lets the clerk type in a price row, by the order's weight basis,
// the row's weight type and the company's switches. Columns not named stay read-only.
struct EntradaModoPreco {
    bool pesoMorto = false;    // the order is on carcass weight
    bool linhaViva = false;    // the row's TIPO_PESO is "V"
    bool condenacao = false;   // the row is linked to a condemnation row
    bool loteLiberado = false; // the lot is released for billing
    int controleDesconto = 0, validarCotaOc = 0, utilizaLiberacaoPreco = 0;
    int pesagemItemRecebimento = 0;     // the production line weighs the reception items
    bool funcionarioAlteraPrecos = false;  // PERMITE_ALTERAR_PRECOS_LOTE of the session user
    bool segmentarVivo = false;         // SEGMENTAR_ACERTO_VIVO_DESTINO of the company
};
struct EstadoModoPreco {
    bool especiePauta = false, especieNota = false, descontoEfetuado = false, quantidadeAcerto = false,
         funrural = false, unitarioAjustado = false, classificacao = false, tipificacao = false, qualidade = false,
         quantidade = false, pesoBruto = false;
    bool permiteAlterarPrecos = false;  // the user may change a carcass-weight order's adjusted price
};
EstadoModoPreco RegrasModoPreco(const EntradaModoPreco& e);

// The lot's value summary under the price grid: gross value and head of its rows, the
// Funrural withheld (the settlements' share when they withheld any, else each row's), the
// bonuses of the programme over the value less Funrural, and the net value.
struct LinhaResumoLote {
    double pesoLiquido = 0, unitario = 0, quantidadeAcerto = 0;
};
struct EntradaResumoLote {
    std::vector<LinhaResumoLote> linhas;  // rows of the order's weight type
    bool arroba = false;
    double aliquotaFunrural = 0;          // the seller's rate, percent
    double funruralAcertos = 0;           // the lot's share of its settlements' Funrural
    double bonusFidelidade = 0, bonusUe = 0, bonusQualidade = 0;  // percents
    bool programaBonus = false, participaProgramaBonus = false, propriedadeHabilitadoUe = false;
};
struct ResumoLote {
    double totalGeral = 0, totalCabecas = 0, valorFunrural = 0;
    double bonusFidelidade = 0, bonusUe = 0, bonusQualidade = 0, valorLiquido = 0;
};
ResumoLote CalculaResumoLote(const EntradaResumoLote& e);

// The net weight of a price row after a change. A live-weight order discounts the gross
// weight by the discount made, else by the typification's; a carcass-weight order takes the
// weighings of the row's class in the lot, less the discount made. Both less the kilos.
struct EntradaPesoLiquido {
    bool pesoMorto = false;
    double peso = 0, descontoEfetuado = 0, descontoTipificacao = 0, descontoPeso = 0;
    double pesoPesagens = 0;  // the lot's weighings of the row's class, carcass orders only
};
double PesoLiquidoLinha(const EntradaPesoLiquido& e);

// Colours of a price row ($00BBGGRR): red text for a refused price ("R"); a selected row
// white on dark blue whatever its state.
struct CorLinhaPreco {
    unsigned fonte = 0, fundo = 0;
    bool fundoProprio = false;
};
CorLinhaPreco CorDaLinhaPreco(const std::string& situacaoAprovacao, bool selecionada);
