#include "platform/ui/CheckDocumentos.h"

#include <vector>

namespace ui {

namespace {

std::string SoDigitos(std::string_view texto) {
    std::string d;
    for (char c : texto)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

// Check digit of the weighted sum, modulo 11: remainders 0 and 1 give 0.
char Digito(std::string_view d, const std::vector<int>& pesos) {
    int soma = 0;
    for (size_t i = 0; i < pesos.size(); ++i) soma += (d[i] - '0') * pesos[i];
    const int resto = soma % 11;
    return static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
}

// The weights of the first check digit of a body of n digits run from n+1 (CPF) or cycle
// 2..9 from the right (CNPJ); the second digit covers the first as well.
std::string Digitos(std::string_view texto, size_t corpo, bool ciclico) {
    std::string d = SoDigitos(texto);
    if (d.size() < corpo) return "";
    d.resize(corpo);
    for (int k = 0; k < 2; ++k) {
        std::vector<int> pesos(d.size());
        for (size_t i = 0; i < d.size(); ++i) {
            const int daDireita = static_cast<int>(d.size() - i) + 1;  // 2 for the last digit
            pesos[i] = ciclico ? (daDireita - 2) % 8 + 2 : daDireita;
        }
        d += Digito(d, pesos);
    }
    return d.substr(corpo);
}

bool Valido(std::string_view documento, size_t tamanho, bool ciclico) {
    const std::string d = SoDigitos(documento);
    if (d.size() != tamanho || d.find_first_not_of(d[0]) == std::string::npos) return false;
    return Digitos(d, tamanho - 2, ciclico) == d.substr(tamanho - 2);
}

}  // namespace

std::string DigitosCPF(std::string_view digits) { return Digitos(digits, 9, false); }
std::string DigitosCNPJ(std::string_view digits) { return Digitos(digits, 12, true); }
bool CPFValido(std::string_view documento) { return Valido(documento, 11, false); }
bool CNPJValido(std::string_view documento) { return Valido(documento, 14, true); }

}  // namespace ui
