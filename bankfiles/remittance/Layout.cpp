#include "bankfiles/remittance/Layout.h"

#include <algorithm>

#include <fmt/format.h>

#include "bankfiles/remittance/Remessa.h"
#include "framework/Funcoes.h"

namespace layout {

std::string PreencheValor(std::string valor, int largura, Picture tipo, bool maiusculas) {
    std::string campo;
    AcrescentaValor(campo, std::move(valor), largura, tipo, maiusculas);
    return campo;
}

void AcrescentaValor(std::string& linha, std::string valor, int largura, Picture tipo, bool maiusculas) {
    if (maiusculas) {
        for (auto& c : valor)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        valor = RemoveAcentos(valor);
    }
    // Padded as Completa_Zeros and Completa_Brancos do, without their intermediate strings.
    const int falta = largura - ComprimentoCaracteres(valor);
    if (falta <= 0 || tipo == Picture::Livre) {
        linha += valor;
    } else if (tipo == Picture::N) {
        linha.append(static_cast<size_t>(falta), '0');
        linha += valor;
    } else {
        linha += valor;
        linha.append(static_cast<size_t>(falta), ' ');
    }
}

std::string ChecaContiguidade(const std::vector<std::pair<int, int>>& faixas, int comprimento, bool todosComFonte) {
    if (!todosComFonte) return "campo sem fonte";
    int proxima = 1;
    for (const auto& [inicio, fim] : faixas) {
        if (inicio != proxima) return fmt::format("campo {}-{}: esperada a coluna {}", inicio, fim, proxima);
        if (fim < inicio) return fmt::format("campo {}-{}: fim antes do início", inicio, fim);
        proxima = fim + 1;
    }
    if (proxima - 1 != comprimento)
        return fmt::format("registro termina na coluna {}, esperado {}", proxima - 1, comprimento);
    return {};
}

}  // namespace layout
