#pragma once
// The slaughter lots of a settlement: adding one recomputes the settlement over all its
// lots and stores the figures, the link, the lot's integral flag and its incentive items in
// one transaction; removing one unlinks it and recomputes the rest the same way. Also the
// Funrural rate of the calculation, the precocious incentive and the funds.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "purchase/billing/CalculoAcerto.h"

namespace db {
class DataSet;
}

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

// The settlement row the lot operations read and write: the row the editor holds (which may
// not be stored yet) or the stored one.
class LinhaAcerto {
public:
    virtual ~LinhaAcerto() = default;
    virtual core::Variant Valor(const std::string& coluna) const = 0;
    // A column of the row, null read as 0.
    double Numero(const std::string& coluna) const;
    // Several columns of the row, in the order asked; the stored row reads them in one query.
    virtual std::vector<core::Variant> Valores(std::initializer_list<const char*> colunas) const;
    std::vector<double> Numeros(std::initializer_list<const char*> colunas) const;  // null read as 0
    bool Nulo(const std::string& coluna) const { return Valor(coluna).IsNull(); }
    virtual void Escreve(const std::string& coluna, const core::Variant& valor) = 0;
    // Stores the row in the caller's transaction; the row's post handlers run.
    virtual void Grava() = 0;
    // The caller's transaction starts, was committed, or was rolled back.
    virtual void Inicia() {}
    virtual void Confirmada() {}
    virtual void Desfeita() {}
};

// The stored row of the settlement: each column written at once.
class LinhaGravada : public LinhaAcerto {
public:
    explicit LinhaGravada(double idAcerto) : id_(idAcerto) {}
    core::Variant Valor(const std::string& coluna) const override;
    std::vector<core::Variant> Valores(std::initializer_list<const char*> colunas) const override;
    void Escreve(const std::string& coluna, const core::Variant& valor) override;
    void Grava() override {}

private:
    double id_;
};

// The current row of a dataset with cached updates: columns are field changes, the row is
// posted and its updates applied; after a rollback it is pending again, and it stays in edit.
class LinhaDoConjunto : public LinhaAcerto {
public:
    explicit LinhaDoConjunto(db::DataSet& d) : d_(d) {}
    core::Variant Valor(const std::string& coluna) const override;
    void Escreve(const std::string& coluna, const core::Variant& valor) override;
    void Grava() override;
    void Inicia() override;
    void Confirmada() override;
    // The row's values and pending state as they were when the transaction started.
    void Desfeita() override;

private:
    db::DataSet& d_;
    std::vector<std::pair<std::string, core::Variant>> antes_;
};

// Numeric columns of the row, each with its value.
void EscreveColunas(LinhaAcerto& linha, std::initializer_list<std::pair<const char*, double>> valores);

// One transaction around the row's post and the statements that go with it; after it the row
// is confirmed, or pending again when it rolled back (the error goes on).
void NaTransacaoDaLinha(LinhaAcerto& linha, const std::function<void()>& passos);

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
double AliquotaFunrural(const ContextoAcerto& c, const LinhaAcerto& linha);
double AliquotaFunrural(const ContextoAcerto& c);

// What the queries of the calculation read for the settlement and the lot being added.
// The state of the settlement's farm ("" when its town is unknown).
std::string UfPropriedade(const ContextoAcerto& c);
DadosCalculo CarregaDados(const ContextoAcerto& c, double lote);
ValoresAcerto CalculaLote(const ContextoAcerto& c, const LinhaAcerto& linha, double lote);
ValoresAcerto CalculaLote(const ContextoAcerto& c, double lote);

// Links the order's producer invoices of the farm (only nota unless it is 0) to the
// settlement; those of another settlement are left alone.
void VinculaNotasProdutor(double propriedade, double nota, double idAcerto, double ordem);
// Why the lot operation may not run: nothing when it may, "" when it stops without a word.
std::optional<std::string> RecusaLote(ContextoAcerto& c, const LinhaAcerto& linha, bool remocao);
std::optional<std::string> RecusaLote(ContextoAcerto& c, bool remocao);
// Stores the recomputed settlement row, then links the lot with its integral flag and
// incentive items and figures the funds under their parameters, in one transaction.
void AdicionaLote(ContextoAcerto& c, LinhaAcerto& linha, double lote);
void AdicionaLote(ContextoAcerto& c, double lote);
// Unlinks the lot, stores the settlement recomputed over the remaining ones and undoes the
// funds, in one transaction.
void RetiraLote(ContextoAcerto& c, LinhaAcerto& linha, double lote);
void RetiraLote(ContextoAcerto& c, double lote);

// Incentive of a lot, or of the settlement's lots when lote is 0, in ten-thousandths.
long long BuscaValorIncentivoPrecoce(double empresa, double idAcerto, double lote);
// The settlement's incentive once a lot's incentive leaves it (never below 0).
double IncentivoAposRetirada(double incentivoAcerto, double incentivoLote);
// The lot's incentive is free again and leaves the settlement row.
void RetiraIncentivoPrecoce(LinhaAcerto& linha, double lote);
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
