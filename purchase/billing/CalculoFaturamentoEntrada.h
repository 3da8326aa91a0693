#pragma once
// Recalculation of a settlement's incoming invoice over the state list price of its species:
// the list-price values (optionally with the day's addition), the calculated values that
// spread part of the romaneio difference over the heads, and the write-back into the
// settlement, its invoice, its species items and payment lines.
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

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

// One group of the lots' price lines as the database sums them: per invoice species, list
// price, ICMS rate and company state (and lot, in lot mode).
struct GrupoPreco {
    int especie = 0;
    std::string descricao;
    bool funruralLivre = false;
    double valor = 0, aliquotaIcms = 0, acrescimo = 0;
    std::string ufEmpresa;
    double lote = 0;
    double quantidade = 0;        // the heads the calculation takes (settled or still open)
    double quantidadeAcerto = 0;  // settled heads
};

struct LinhasPauta {
    std::vector<LinhaPauta> linhas;
    double totalCabecas = 0;  // settled heads of every species together
    bool empresaSP = false;
};
// Drops the groups without heads and joins the rest per species and ICMS rate; the list price
// of a joined row is the average over the groups it took.
LinhasPauta AgrupaPrecos(const std::vector<GrupoPreco>& grupos);

// Which price lines a calculation reads: the order's lots, or the lots listed under key 0 of
// the IN-list work table with the producer invoices of the seller.
struct ConsultaPauta {
    bool porLote = true;
    double ordem = 0, entidade = 0;
    std::string uf;      // the purchase state
    int situacao = 1;    // 1 settled heads, 0 those not settled yet
    bool comAcrescimo = false;
    core::DateTime data;  // the day of the addition
};
std::vector<GrupoPreco> LeGruposPreco(const ConsultaPauta& c);
// Romaneio value of the order's lots (or of the listed ones): every line at its price per
// arroba, rounded, less the purchase advance.
double ValorRomaneio(bool porLote, double ordem, double adiantamentoCompra);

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
