#pragma once
// What the settlement editor and the windows opened from the settlements of an order (their
// invoices, payments, discounts, calculation and printouts) reach of that list: its current
// settlement, the header the invoice is written with, and the working state the list and the
// editor share. They see only this, so that the list and they need not include each other.
#include <string>

namespace core {
class DateTime;
}
namespace db {
class Query;
}
namespace faturamento {
struct ContextoAcerto;
}

class AcertosOrdem {
public:
    // Working state shared with the editor: "N" until a new settlement's first post.
    std::string situacao_acerto;
    double desconto_pf = 0, adiantamento = 0, adiantamento_compra = 0, nota_entrada = 0;
    // The lot being added, not linked yet: the invoice the post writes includes it.
    double NumeroLote = 0;
    bool gerando_acerto = false;

    // The order's settlements, on the one being edited.
    virtual db::Query& QueryAcerto() const = 0;
    virtual double Ordem() const = 0;
    virtual double Empresa() const = 0;
    virtual double Categoria() const = 0;
    virtual double BuscaAliquotaFunrural() const = 0;
    virtual faturamento::ContextoAcerto Contexto() const = 0;
    virtual void AtivaQueryAcerto() = 0;
    virtual bool ValidaValorTitulosPagar(double idAcerto, bool Alertar) = 0;

    // The header the settlement's invoice takes: third-party invoices ("NF de Terceiros"),
    // emission and entry dates, the entry category and its description.
    virtual bool NotaTerceiros() const = 0;
    virtual core::DateTime DataEmissaoNota() const = 0;
    virtual core::DateTime DataEntradaNota() const = 0;
    virtual std::string CategoriaEntrada() const = 0;
    virtual std::string DescricaoCategoriaEntrada() const = 0;

protected:
    ~AcertosOrdem() = default;
};

// The open settlement list, nullptr when there is none.
AcertosOrdem* AcertosAbertos();
