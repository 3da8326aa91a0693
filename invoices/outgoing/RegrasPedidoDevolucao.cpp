#include "invoices/outgoing/RegrasPedidoDevolucao.h"

#include <cfenv>
#include <cmath>

#include "platform/core/Text.h"

namespace pedido_devolucao {

double ArredondaDuasCasas(double valor) {
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double cents = std::nearbyint(100 * valor);
    std::fesetround(modo);
    return cents / 100;
}

namespace {

std::string RecusaAbaixoDe(double limite, const core::FormatSettings& fs) {
    return "Valor unitário não pode ser menor que " + core::text::FormatFloat("0.00", limite, fs) + " !";
}

}  // namespace

std::string RecusaPrecoLista(const LinhaPrecoLista& l, const std::string& codigoProduto, double valorUnitario,
                             const core::FormatSettings& fs) {
    const double unitario = ArredondaDuasCasas(valorUnitario);
    if (l.TABELA_PRECO_BASE == 0) {
        if (ArredondaDuasCasas(l.PRECO_MINIMO) > unitario) return RecusaAbaixoDe(l.PRECO_MINIMO, fs);
        return {};
    }
    if (l.SEQUENCIAL_PRODUTO_BASE_nulo)
        return "O Produto " + codigoProduto + " não está informado na Tabela Base " + l.NUMERO_TABELA_BASE +
               " .Verifique!";
    if (ArredondaDuasCasas(l.PRECO_BASE) <= unitario) return {};
    if (l.PRECO_LIBERADO > 0) {
        if (ArredondaDuasCasas(l.PRECO_LIBERADO) > unitario) return RecusaAbaixoDe(l.PRECO_LIBERADO, fs);
        return {};
    }
    const double promocao = ArredondaDuasCasas(l.PRECO_PROMOCAO);
    if (promocao <= 0) return RecusaAbaixoDe(l.PRECO_BASE, fs);
    if (promocao > unitario) return RecusaAbaixoDe(promocao, fs);
    return {};
}

bool ExcedeLimiteItens(double itensGravados, double limite) { return limite > 0 && itensGravados > limite; }

std::string CodigoUnidade(const std::string& exibida) {
    if (exibida == "KG") return "P";
    if (exibida == "UN") return "U";
    return exibida;
}

}  // namespace pedido_devolucao
