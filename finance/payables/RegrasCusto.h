#pragma once
// The cost split of a payable title apart from its windows: whether the split adds up to the
// title, what is left to distribute, and who may change it.
#include <optional>
#include <string>

namespace pagar {

// The refusal of a split whose stored rows do not add up to the title's value at the two
// decimals the editor shows; nothing when they do.
std::optional<std::string> ConfereRateio(double valorTitulo, double somaCustos);

// The warning after a row is removed while part of the value is not distributed.
std::string AvisoFaltaDistribuir(double falta);

// What the split allows a user: PERMITE_EXCLUIR_DISTRIB_FIN (nothing when he has no employee
// row) governs every operation; ALTERAR_DISTRIBUICAO (nothing likewise) only titles approved
// or seen under payment approval, other than forecasts.
struct PermissaoDistribuicao {
    std::optional<double> permiteDistribuir;
    std::optional<double> alteraAprovados;
    bool aprovacaoPagamento = false;
    std::string situacaoAprovacao;
    std::string origem;
};
enum class OperacaoDistribuicao { Adicionar, Alterar, Excluir };

// The refusal of the operation; nothing when it is allowed.
std::optional<std::string> ConferePermissaoDistribuicao(const PermissaoDistribuicao& p, OperacaoDistribuicao op);

}  // namespace pagar
