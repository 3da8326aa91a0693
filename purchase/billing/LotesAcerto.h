#pragma once
// The slaughter lots of a settlement: adding one recomputes the settlement over all its
// lots and stores the figures, the link, the lot's integral flag and its incentive items in
// one transaction; removing one unlinks it and recomputes the rest the same way. Also the
// Funrural rate of the calculation, the precocious incentive and the funds.
#include <optional>
#include <string>

#include "purchase/billing/CalculoAcerto.h"

namespace faturamento {

// The settlement list's working state the lot calculation reads.
struct ContextoAcerto {
    double idAcerto = 0, empresa = 0, ordem = 0, propriedade = 0;
    std::string situacaoAcerto = "A";  // "N" while a new settlement is being saved
    bool nfTerceiros = false;          // billed on invoices the seller issued
    bool usa23 = false;                // the shortcuts window's 2.3 box
    double despesas = 0, adiantamento = 0, adiantamentoCompra = 0;
    double notaEntrada = 0;
    double categoriaEntrada = 0;
    bool deduzAdiantamento = false;
};

// Figures the calculation writes into the settlement row.
struct ValoresAcerto {
    double valorBruto = 0, valorLiquido = 0, icmsOrigem = 0, icmsOrigemFrete = 0, aliquotaFunrural = 0,
           valorFunrural = 0, valorAdiantamento = 0, bonusFidelidade = 0, bonusQualidade = 0,
           percFidelidade = 0, percQualidade = 0, valorIncentivo = 0;
    std::optional<double> aliquotaFundepec;
};

// The seller's configured rate: the company's natural- or legal-person rate when the seller's
// incidence is "R" (also without one), else the seller's own rate; 0 without a seller row.
double BuscaAliquotaFunrural(double empresa, double idEntidade);
// The rate of the calculation: the configured one, or for a natural-person seller of a new
// settlement the configured one (2.3 with the box), else the stored one; 0 for an order free
// of the Funrural.
double AliquotaFunrural(const ContextoAcerto& c);

// What the queries of the calculation read for the settlement and the lot being added.
// The state of the settlement's farm ("" when its town is unknown).
std::string UfPropriedade(const ContextoAcerto& c);
DadosCalculo CarregaDados(const ContextoAcerto& c, double lote);
ValoresAcerto CalculaLote(const ContextoAcerto& c, double lote);

// Links the order's producer invoices of the farm (only nota unless it is 0) to the
// settlement; those of another settlement are left alone.
void VinculaNotasProdutor(double propriedade, double nota, double idAcerto, double ordem);
// Why the lot operation may not run: nothing when it may, "" when it stops without a word.
std::optional<std::string> RecusaLote(ContextoAcerto& c, bool remocao);
// Links the lot and stores the recomputed settlement; then the funds under their parameters.
void AdicionaLote(ContextoAcerto& c, double lote);
// Unlinks the lot, recomputes over the remaining ones; then the funds are undone.
void RetiraLote(ContextoAcerto& c, double lote);

// Incentive of a lot, or of the settlement's lots when lote is 0, in ten-thousandths.
long long BuscaValorIncentivoPrecoce(double empresa, double idAcerto, double lote);
// The settlement's incentive once a lot's incentive leaves it (never below 0).
double IncentivoAposRetirada(double incentivoAcerto, double incentivoLote);
void RetiraIncentivoPrecoce(double idAcerto, double lote);
void GeraItemPrecoce(double empresa, double idAcerto, double lote, double notaEntrada, int complemento);

// The fund procedures of the settlement, in the callers' orders.
void CalculaFundos(const ContextoAcerto& c);
void DesfazFundos(const ContextoAcerto& c);
// FUNDEPEC undone and computed again, committed.
void RecalculaFundepec(const ContextoAcerto& c);
// TFSA of the settlement's invoice computed (the settlement is closed with it) or undone,
// each committed.
void TfsaDaNota(double notaEntrada, double empresa, bool calcula, double idAcerto);

}  // namespace faturamento
