#pragma once
// Real settlements (SITUACAO_ACERTO "R"): an order without producer invoices settled at its
// lots' prices, with payment lines, advances and occurrences of its own.
#include <optional>
#include <string>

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

// Reopening through the supervisor login; true when the settlement was reopened.
bool LiberaAcertoRealComLogin(double idAcerto);

}  // namespace faturamento
