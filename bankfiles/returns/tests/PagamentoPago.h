#pragma once
// What the tests of the reading over bytes share: a payment the bank paid and a file of lines.
#include <string>
#include <vector>

#include "bankfiles/returns/leitura/MontaRetorno.h"

namespace retorno::teste {

inline monta::TPagamento Pago(const std::string& chave) {
    monta::TPagamento p;
    p.Chave = chave;
    p.Valor = 10;
    p.Pagamento = core::DateTime::FromDate(2026, 12, 18);
    p.Codigos = {"00"};
    return p;
}

// The lines, each ended by CR LF.
inline std::string Junta(const std::vector<std::string>& linhas) {
    std::string s;
    for (const auto& l : linhas) s += l + "\r\n";
    return s;
}

}  // namespace retorno::teste
