#pragma once
// Real settlements (SITUACAO_ACERTO "R"): an order without producer invoices settled at its
// lots' prices, with payment lines, advances and occurrences of its own.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace faturamento {

// First post of a new real settlement without payment lines: one "R" line per payment form
// of the order, due on the billing date plus the form's days, its value the share of the net
// value. Returns the number of lines written.
int GravaFormasDaOrdemReal(double idAcerto, double empresa);

// Later posts: the advances this session picked for the order become links of the
// settlement, the picks are done with, and every "R" line is priced again from the net value.
// One transaction; a failure leaves nothing.
void ReprocessaAcertoReal(double idAcerto);

// The settlement with its lot links, payment lines, advance links and occurrences, in one
// transaction; its partly settled lots become whole again. Throws "Erro ao excluir o acerto \r..."
void ExcluiAcertoReal(double idAcerto);

// Drops the settlement's advance links and goes back to the lots' gross value less the
// Funrural, in one transaction.
void ExcluiAdiantamentosReal(double idAcerto);

// Whether a line of the given share keeps the settlement's stored lines (the line itself
// left out, idLinha 0 for a new one) within 100 %.
bool PercentualCabe(double idAcerto, double idLinha, double percentual);
extern const char kAcimaDe100[];
// Throws "Porcentagem não deve ultrapassar a 100% !" when the line does not fit.
void ConfereLinhaReal(double idAcerto, double idLinha, double percentual);
double ValorDoPercentual(double percentual, double liquido);
// No share of a settlement worth nothing.
std::optional<double> PercentualDoValor(double valor, double liquido);

// The running totals of the lots added in the editor; the expenses come off the net value
// once, however many lots follow, until the totals start over.
struct TotaisAcertoReal {
    double valorBruto = 0, subtotal = 0, adiantamento = 0, totalLiquido = 0;
    bool despesasDescontadas = false;

    struct Lote {
        double valorBruto = 0, subtotal = 0, adiantamentos = 0, totalLiquido = 0;
    };
    void Zera() { *this = TotaisAcertoReal{}; }
    // deduzAdiantamento: the order's first advance is deducted on the final settlement;
    // semLotes: the settlement had no lot when the editor opened.
    void Soma(const Lote& l, bool deduzAdiantamento, bool semLotes, double despesas);
};

// The lots of the order delivered from the farm that a real settlement may take: marked "R",
// weighed, and either whole and in no live settlement or partial and already in one.
std::vector<double> LotesElegiveisReal(double ordem, double propriedade);
// Gross value of one lot at its prices (every weight kind) by the company's purchase unit,
// cut to cents.
double BrutoDoLoteReal(double lote, double empresa);
// 1 when the lot's first price line has all its heads settled, else 0 (no line too).
int IntegralDoLote(double lote);

// The settlement row as the editor leaves it after adding (or, liga false, recomputing
// without) a lot.
struct GravacaoLoteReal {
    double idAcerto = 0, empresa = 0, lote = 0;
    double valorBruto = 0, adiantamento = 0, liquido = 0, despesas = 0;
    bool liga = true;   // link the lot to the settlement
    bool novo = false;  // the settlement's first post
};
// Writes the values, the lot's whole flag and its link, then what every post of the row
// does (the order's forms on the first post, the picked advances and the lines' values on
// later ones), all in one transaction.
void GravaLoteReal(const GravacaoLoteReal& g);
// What a post of the row runs after it is stored, inside the caller's transaction.
void AposGravarReal(double idAcerto, double empresa, bool novo);
// Unlinks the lot from the settlement; a partly settled lot becomes whole again.
void RetiraLoteReal(double idAcerto, double lote);
// A new real settlement of the order for its owner and farm, not yet posted.
double NovoAcertoReal(double ordem, double codigoEntidade, const core::Variant& propriedade,
                      const std::string& usuario);

// Under the unified chart of accounts a payment line's commitment must be an active financial
// one whose code is a leaf account of the company or of a company it is a branch of.
bool ContaEmpenhoValida(const core::Variant& empenho, double empresa);
extern const char kContaInvalida[];
// The commitment list of the payment-line lookups: the configured group, active and
// financial, and under the unified chart only the company's leaf accounts.
std::string SqlPesquisaEmpenho(bool planoUnificado, double grupo, double empresa);

// Reopening through the supervisor login; true when the settlement was reopened.
bool LiberaAcertoRealComLogin(double idAcerto);

}  // namespace faturamento
