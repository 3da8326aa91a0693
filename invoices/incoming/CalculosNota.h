#pragma once
// The figures of an incoming invoice that do not depend on a window: header totals from its
// items, settlements and taxes, an item's value, a tax's value and the checks of a nature of
// operation against the states of the company and of the supplier.
#include <optional>
#include <string>

namespace notas {

// What the header totals are computed from.
struct BaseTotais {
    bool liquidoTotalNota = false;  // VALOR_LIQUIDO_TOTAL_NOTA = 1
    bool integracaoInac = false;    // integracao_INAC not 0
    double produtos = 0;            // P: items' value
    double bruto = 0;               // G: items' value, or the settlements' gross
    double peso = 0;                // W
    double icmsOrigem = 0;          // S: the settlements' ICMS of origin
    double retencoes = 0;           // R: computed IRRF and CSLL
    double outrosImpostos = 0;      // T: every other tax
    // The header's typed values.
    double descontos = 0, frete = 0, despesas = 0, valorIpi = 0;
};

// What is written back; an empty optional leaves the column as it is.
struct Totais {
    std::optional<double> despesas, totalProdutos, valorTotal;
    double pesoBruto = 0, pesoLiquido = 0;
};

Totais CalculaTotais(const BaseTotais& b);

// VALOR_TOTAL from the typed header values; nullopt when it is not recomputed.
std::optional<double> ValorTotalDigitado(bool liquidoTotalNota, bool integracaoInac, double totalProdutos,
                                         double descontos, double frete, double despesas, double valorIpi,
                                         double retencoes, double outrosImpostos);

// A free-text item's value: by weight for the unit "KG" exactly, by quantity otherwise.
double ValorItem(const std::string& unidade, double quantidade, double peso, double unitario);
// The item list's "Valor Total": by quantity for a unit other than "KG", by weight otherwise,
// so an item without a unit goes by weight.
double ValorItemLista(const std::string& unidade, double quantidade, double peso, double unitario);

// Base times rate over 100, unrounded.
double ValorImposto(double base, double aliquota);

// A day of the month in words, as promissory notes write the due day: "Um" ... "Trinta e Um".
std::string DiaExtenso(int dia);

// What a rural promissory note says was bought: the items' quantity and unit, or the head count
// of a settlement's invoice.
std::string QuantidadeRural(bool temItens, double quantidade, const std::string& unidade);

// "Tributado", "Isentas", ... for taxation types 1 to 5; nullopt for any other.
std::optional<std::string> NomeTributacao(int tipo);

// The refusal of a nature of operation (TIPO_NATUREZA) for a supplier's and a company's state;
// empty when the nature fits.
std::string RecusaNatureza(const std::string& ufFornecedor, const std::string& ufEmpresa,
                           const std::string& tipoNatureza);

}  // namespace notas
