#include "bankfiles/remittance/Layout.h"

#include <algorithm>

#include <fmt/format.h>

#include "bankfiles/remittance/Remessa.h"
#include "framework/Funcoes.h"

namespace layout {

std::string PreencheValor(std::string valor, int largura, Picture tipo, bool maiusculas) {
    if (maiusculas) {
        for (auto& c : valor)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        valor = RemoveAcentos(valor);
    }
    return tipo == Picture::N ? Completa_Zeros(valor, largura) : Completa_Brancos(valor, largura);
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
