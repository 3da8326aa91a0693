#pragma once
// Recalculation of a settlement's incoming invoice over the state list price of its species:
// the list-price values (optionally with the day's addition), the calculated values that
// spread part of the romaneio difference over the heads, and the write-back into the
// settlement, its invoice, its species items and payment lines.
#include <string>
#include <vector>

namespace faturamento {

// Database TRUNC(v, 2): cut towards zero, a binary hair below a cent counted as the cent.
double Corta2(double v);

// One grouped row of the lot price lines: species of the invoice, heads, list price, ICMS.
struct LinhaPauta {
    int especie = 0;  // ID_ESPECIE_GADO_NOTA
    std::string descricao;
    double quantidade = 0, valor = 0, aliquotaIcms = 0;
    double acrescimo = 0;  // the day's list-price addition of the species
};

struct RegraFunrural {
    double aliquota = 0;         // percent withheld; 0 for a company seller
    bool destaca = false;        // DESTACA_FUNRURAL_NOTA: withheld from the total, not the prices
    bool empresaSP = false;      // the company is in "SP"
    bool regiaoDE = false;       // the purchase state's region code is "DE"
    bool funruralLivre = false;  // the order is free of Funrural
    double adiantamento = 0;
    double romaneio = 0;  // romaneio value less the individual-seller discount
};

// Funrural rate of the seller: the company parameters' individual rate (FUNRURAL_PESSOA_FISICA)
// for an individual ("F"), nothing for any other kind of seller.
double AliquotaFunrural(double empresa, char tipoEntidade);

struct LinhaValor {
    int especie = 0;
    std::string descricao;
    double quantidade = 0, aliquotaIcms = 0, valorPauta = 0;
    double valorUnitario = 0, valorTotal = 0;  // what the invoice item receives
    double valorLinha = 0;  // the line at the list price, without any embedded share
};

struct ValoresPauta {
    std::vector<LinhaValor> linhas;
    double valorIcms = 0, subtotal = 0, valorFunrural = 0, totalLiquido = 0, totalRomaneio = 0, diferenca = 0;
};
ValoresPauta CalculaValoresPauta(const std::vector<LinhaPauta>& linhas, const RegraFunrural& r);

struct ValoresCalculados {
    std::vector<LinhaValor> linhas;
    double valorProdutosNF = 0, valorIcms = 0, subtotal = 0, valorFunrural = 0, totalLiquido = 0, np = 0;
};
// embutir: percent of the difference spread over the settled heads (totalCabecas).
// Throws when there are no settled heads.
ValoresCalculados CalculaValoresCalculados(const std::vector<LinhaPauta>& linhas, const RegraFunrural& r,
                                           double embutir, double diferenca, double totalCabecas);

// What is written back, from either source.
struct FonteAcerto {
    bool pauta = true;  // the list-price source writes the Funrural advance only when > 0
    std::vector<LinhaValor> linhas;
    double subtotal = 0, valorIcms = 0, aliquotaFunrural = 0, valorFunrural = 0, adiantamento = 0,
           totalLiquido = 0;
    double aliquotaIcms = 0;  // of the current row
};
FonteAcerto Fonte(const ValoresPauta& v, double aliquotaFunrural, double adiantamento, std::size_t linhaAtual);
FonteAcerto Fonte(const ValoresCalculados& v, double aliquotaFunrural, double adiantamento, std::size_t linhaAtual);

struct AlvoAcerto {
    double idAcerto = 0, notaEntrada = 0, empresa = 0, lote = 0;
    double valorDespesas = 0, empenhoFunrural = 0;
    int situacaoAtual = 0;  // the lot's INTEGRAL when the window opened
};

// Writes the source into the settlement in one transaction: all of it or, on any failure,
// nothing. Returns the lot's situation afterwards (1 settled whole, 0 partly), or situacao
// when the lot has no price line or more settled than received.
int AtualizaAcerto(const FonteAcerto& s, const AlvoAcerto& alvo, int situacao);

}  // namespace faturamento
