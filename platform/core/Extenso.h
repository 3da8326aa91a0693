#pragma once
// The amount-in-words component: a value written out in Portuguese with the currency's
// names ("um real e cinco centavos", "dois milhões de reais"), or a plain number when the
// names are blank.
#include <string>

namespace core {

class Extenso {
public:
    // Singular and plural of the unit and of its hundredth.
    std::string Moeda = "real";
    std::string MoedaPlural = "reais";
    std::string Centavo = "centavo";
    std::string CentavoPlural = "centavos";

    double Valor() const { return valor_; }
    void SetValor(double valor) { valor_ = valor; }
    // The value in words, rounded to the cent; negative values are written as their size.
    // Up to 999 trillions; a larger value raises core::Exception.
    std::string Texto() const;

private:
    double valor_ = 0;
};

// The words of a whole number (0 -> "zero"), as the amount texts use them.
std::string NumeroPorExtenso(long long numero);

}  // namespace core
