#pragma once
// Check digits of a bank slip's payable line, computed by hand from the FEBRABAN rules, for
// tests that read the line a slip stored.
#include <string>

// Modulo 10 of a slip line's field (weights 2, 1 from the right, digits of products summed).
inline int Modulo10(const std::string& d) {
    int soma = 0, peso = 2;
    for (auto i = d.rbegin(); i != d.rend(); ++i, peso = 3 - peso) {
        const int p = (*i - '0') * peso;
        soma += p / 10 + p % 10;
    }
    return (10 - soma % 10) % 10;
}

// The general check digit of a barcode without it (weights 2 to 9 from the right; 0, 10 and
// 11 give 1).
inline int Modulo11(const std::string& d) {
    int soma = 0, peso = 2;
    for (auto i = d.rbegin(); i != d.rend(); ++i, peso = peso == 9 ? 2 : peso + 1) soma += (*i - '0') * peso;
    const int r = 11 - soma % 11;
    return r == 0 || r == 10 || r == 11 ? 1 : r;
}

inline std::string SoDigitos(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

// The 47 digits of a payable line split as the slip prints them.
struct LinhaDigitavel {
    std::string campo1, campo2, campo3, fatorValor, livre;
    int dv1, dv2, dv3, dvGeral;
    explicit LinhaDigitavel(const std::string& d)
        : campo1(d.substr(0, 9)), campo2(d.substr(10, 10)), campo3(d.substr(21, 10)), fatorValor(d.substr(33, 14)),
          livre(campo1.substr(4) + campo2 + campo3), dv1(d[9] - '0'), dv2(d[20] - '0'), dv3(d[31] - '0'),
          dvGeral(d[32] - '0') {}
    // The general digit's barcode without it: bank and currency, due factor and value, free field.
    std::string CodigoSemDv() const { return campo1.substr(0, 4) + fatorValor + livre; }
};
