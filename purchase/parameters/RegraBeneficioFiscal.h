#pragma once
// What the benefit editor needs of the ICMS rule whose benefits it edits, so that the editor
// and the rule window need not include each other.
#include <string>

namespace db {
class Query;
class DataSource;
}  // namespace db

class RegraBeneficioFiscal {
public:
    virtual db::Query& BeneficiosDaRegra() = 0;
    virtual db::DataSource& FonteBeneficiosDaRegra() = 0;
    virtual db::Query& ContaContabilDaRegra() = 0;
    // The rule's group uses the unified chart of accounts.
    virtual bool PlanoContasUnificadoDaRegra() const = 0;
    virtual db::Query& Regra() const = 0;
    virtual bool Fn_VerificaBeneficioFiscal(const std::string& beneficio, const std::string& uf, double empresa,
                                            double chave, double regra) = 0;

protected:
    ~RegraBeneficioFiscal() = default;
};

// The rule window open now, for an editor whose owner is not a rule window.
RegraBeneficioFiscal* RegraBeneficioFiscalAberta();
