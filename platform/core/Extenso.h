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

// The same in Spanish ("un guaraní", "veintiún guaraníes con cinco céntimos", "un millón de
// guaraníes"), long scale: "mil millones", "un billón".
class ExtensoEspanhol {
public:
    std::string Moeda = "guaraní";
    std::string MoedaPlural = "guaraníes";
    std::string Centavo = "céntimo";
    std::string CentavoPlural = "céntimos";

    double Valor() const { return valor_; }
    void SetValor(double valor) { valor_ = valor; }
    // Rounded to the cent, negative values as their size; up to 999 trillions (long scale:
    // 999 billones), a larger value raises core::Exception.
    std::string Texto() const;

private:
    double valor_ = 0;
};

// A whole number in Spanish words (0 -> "cero"); `antesDeNome` shortens a final "uno" as it
// stands before a noun ("veintiún", "un").
std::string NumeroPorExtensoEspanhol(long long numero, bool antesDeNome = false);

}  // namespace core
