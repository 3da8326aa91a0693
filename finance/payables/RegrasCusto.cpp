#include "finance/payables/RegrasCusto.h"

#include "platform/core/Text.h"

namespace pagar {

namespace {

const char* Palavra(OperacaoDistribuicao op) {
    switch (op) {
        case OperacaoDistribuicao::Adicionar: return "adicionar";
        case OperacaoDistribuicao::Alterar: return "alterar";
        case OperacaoDistribuicao::Excluir: return "excluir";
    }
    return "";
}

}  // namespace

std::optional<std::string> ConfereRateio(double valorTitulo, double somaCustos) {
    const std::string valor = core::text::FormatFloat("##,###,###,##0.00", valorTitulo);
    const std::string soma = core::text::FormatFloat("##,###,###,##0.00", somaCustos);
    if (valor == soma) return std::nullopt;
    return "O total do rateio custo ( " + soma + " ) não confere com o \r\nvalor do título ( " + valor + " ) !";
}

std::string AvisoFaltaDistribuir(double falta) {
    return "Atenção! Faltam " + core::text::FloatToStr(falta) + " a serem distribuídos na apuração dos custos!!!";
}

std::optional<std::string> ConferePermissaoDistribuicao(const PermissaoDistribuicao& p, OperacaoDistribuicao op) {
    if (!p.permiteDistribuir || *p.permiteDistribuir == 0)
        return std::string("Usuário não possui permissão para ") + Palavra(op) + " a Distribuição Financeira !";
    if (!p.aprovacaoPagamento || (p.situacaoAprovacao != "A" && p.situacaoAprovacao != "V") || p.origem == "P")
        return std::nullopt;
    if (p.alteraAprovados && *p.alteraAprovados == 0)
        return std::string("Usuário não possui permissão para ") + Palavra(op) +
               " a Distribuição Financeira de Títulos Aprovados ou Vistados !";
    return std::nullopt;
}

}  // namespace pagar
