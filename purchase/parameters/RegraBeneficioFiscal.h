#pragma once
// What the benefit editor needs of the ICMS rule whose benefits it edits. The rule window
// lends its parts here, so that the editor and the rule window need not reach each other.
#include <functional>
#include <string>

namespace db {
class Query;
class DataSource;
}  // namespace db

class RegraBeneficioFiscal {
public:
    RegraBeneficioFiscal(std::function<db::Query&()> regra, std::function<bool()> planoUnificado);
    RegraBeneficioFiscal(const RegraBeneficioFiscal&) = delete;
    RegraBeneficioFiscal& operator=(const RegraBeneficioFiscal&) = delete;

    db::Query& BeneficiosDaRegra() { return *beneficios_; }
    db::DataSource& FonteBeneficiosDaRegra() { return *fonte_; }
    db::Query& ContaContabilDaRegra() { return *conta_; }
    // The rule's group uses the unified chart of accounts.
    bool PlanoContasUnificadoDaRegra() const { return planoUnificado_(); }
    db::Query& Regra() const { return regra_(); }
    // Another benefit row than chave already gives this benefit for the state and company.
    bool Fn_VerificaBeneficioFiscal(const std::string& beneficio, const std::string& uf, double empresa, double chave,
                                    double regra);

protected:
    ~RegraBeneficioFiscal();
    // The rule window's datasets, once its description has made them.
    void LigaBeneficios(db::Query& beneficios, db::DataSource& fonte, db::Query& conta);

private:
    db::Query* beneficios_ = nullptr;
    db::DataSource* fonte_ = nullptr;
    db::Query* conta_ = nullptr;
    std::function<db::Query&()> regra_;
    std::function<bool()> planoUnificado_;
};

// The rule window made last and still open, for an editor whose owner is not a rule window.
RegraBeneficioFiscal* RegraBeneficioFiscalAberta();
