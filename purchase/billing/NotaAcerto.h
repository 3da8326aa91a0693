#pragma once
// The incoming invoice of a settlement: its totals, its number, its species items, and its
// writing with the taxation the server computes, all in the caller's transaction.
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include "purchase/billing/LotesAcerto.h"
#include "purchase/billing/NumeracaoNotaAcerto.h"

namespace faturamento {

// ---- species items ----

// One species of one lot (quantity and value), or a row added as it is (returns).
struct LinhaItem {
    double especie = 0;
    std::string unidade;
    double quantidade = 0, valor = 0;
};

struct RegrasItens {
    double despesa = 0, adiantamentoIcms = 0, aliquotaFunrural = 0, valorOcorrencia = 0;
    int destacaFunrural = 0;  // 0 the Funrural comes off the items
    bool imprimeDespesas = true, rateiaIcms = false, regiaoDE = false;
};

struct ItemNota {
    double especie = 0;
    std::string unidade;
    double quantidade = 0, valorUnitario = 0, valorTotal = 0, cabecas = 0;
};

// Per species: expenses and the ICMS of origin spread by value, the Funrural taken off, then
// the debit occurrences spread by quantity (the first item carries the remainder).
std::vector<ItemNota> CalculaItensNota(const std::vector<LinhaItem>& lotes, const std::vector<LinhaItem>& extras,
                                       const RegrasItens& r);

// A price row as the grouping by unit price takes it.
struct PrecoItem {
    double especie = 0;
    std::string unidade;
    double valorUnitario = 0, quantidade = 0, cabecas = 0;
};
// One item per species, unit price and unit, with nothing spread over them.
std::vector<ItemNota> AgrupaValorUnitario(const std::vector<PrecoItem>& precos);

// The (lot, species) rows of the settlement's lots: a lot settled whole (or fully) gives its
// settled quantity, another the part still to settle; the settlement's returns value comes
// off each row.
std::vector<LinhaItem> LinhasDosLotes(const DadosCalculo& d, bool porQuilo, const std::string& unidade,
                                      double aliquotaFunrural, double adiantamentoIcms, double devolucao,
                                      bool loteIntegral);

// ---- invoice totals and number ----

struct FigurasNota {
    double bruto = 0, liquido = 0, funrural = 0, bonusFidelidade = 0, bonusQualidade = 0, icmsOrigem = 0,
           icmsOrigemFrete = 0;
};
struct RegrasNota {
    bool deduzAdiantamento = false;  // DEDUZ_ADIANTAMENTO_NOTA_GADO = 1
    int destacaFunrural = 0;         // 0 not shown, 1 as a discount, 2 added to the total
    bool imprimeDespesas = false, rateiaIcms = false;
};
struct TotaisNota {
    double valorTotal = 0, totalProdutos = 0, descontos = 0, despesasAcessorias = 0;
};
// A new invoice (no debito) or an altered one, less the debit occurrences of a complement.
TotaisNota CalculaTotaisNota(const FigurasNota& f, const RegrasNota& r, std::optional<double> debito);

struct NumeroNota {
    std::string numero, serie, especie;
};
struct SeriesNota {
    std::string serieParametros, serieMateriaPrima, especieMateriaPrima;
    int contabilizar = 0;  // of the entry category
};
// proximo gives the next number (read only when the rule needs it).
NumeroNota NumeraNotaNova(const ParametrosNumeracao& p, const SeriesNota& s, double chave,
                          const std::function<double()>& proximo);

// 0 not shown, 1 as a discount, 2 added: the company's mode, or the seller's when the company
// leaves it to the seller.
int VerificaDestacaFunrural(double empresa, const core::Variant& codigoEntidade);
// Debit occurrences of the settlement that make a complement invoice.
double ValorOcorrenciaNFComplementoDebito(double idAcerto);

// ---- payment plan ----

struct Prazo {
    double formaPagamento = 0, especieTitulo = 0, porcentagem = 0, dias = 0;
    bool aVista = false;  // "VI"
};
struct LinhaPagamento {
    double formaPagamento = 0, especieTitulo = 0, porcentagem = 0, empenho = 0;
    core::DateTime data;
    double valor = 0, valorAdiantamento = 0, valorOcorrencia = 0;
};
struct BasePagamento {
    double liquido = 0, adiantamento = 0, ocorrencia = 0;
    core::DateTime faturamento;  // the day the terms count from
    double empenhoVista = 0, empenhoPrazo = 0;
    std::optional<std::pair<double, double>> transferencia;  // title kind and commitment
};
// One line per term: its share of the net value, the advance and the occurrence balance (not
// rounded; the titles are).
std::vector<LinhaPagamento> LinhasPagamento(const std::vector<Prazo>& prazos, const BasePagamento& b);
// What the lowest title of an invoice takes so that its titles meet the net value plus the
// occurrence balance, to the even cent.
double DiferencaTitulos(double liquido, double titulos, double ocorrencia);
// Credits less debits of the settlement's occurrences; credits that make a complement count 0.
double ValorOcorrencia(double idAcerto);

// ---- writing ----

struct EntradaNota {
    ContextoAcerto contexto;
    core::DateTime emissao, entrada;
    std::string pgtoSefaz, descricaoPgtoSefaz;
    double aliquotaCalculada = 0;  // the rate the calculation found for a new settlement
    double numeroLote = 0;         // a lot being added, not linked yet
};
// Writes the new invoice of the settlement (or rewrites an altered one's totals and items) and
// has the server tax it; gives the invoice key. Runs in the caller's transaction, which a
// failure must roll back: the message says which step failed.
double GeraNotaAcerto(const EntradaNota& e, bool nova);
// The advances this session picked for the order become links of the invoice (none when
// gera is false) and the picks are done with; erro heads a failed link's message.
void LigaAdiantamentosEscolhidos(double ordem, double nota, bool gera, const char* erro);
// The invoice's advances and payment lines (when its figures changed), then the titles the
// server keeps with the lines, evened out to the net value. In the caller's transaction.
void GeraFinanceiroNota(const EntradaNota& e, double nota, bool gerando);

}  // namespace faturamento
