#include "purchase/billing/LinhaPagamentoAcerto.h"

#include "purchase/billing/CalculoAcerto.h"

namespace faturamento {

core::DateTime VencimentoLinha(const std::string& formaCalculo, const core::DateTime& dataAbate,
                               const core::DateTime& dataAcerto, int dias) {
    const core::DateTime base = formaCalculo == "A" ? dataAbate : dataAcerto;
    return base.DateOf() + dias;
}

double EmpenhoPadrao(bool transferencia, double empenhoTransferencia, std::optional<double> dias, double empenhoPrazo,
                     double empenhoVista) {
    if (transferencia) return empenhoTransferencia;
    return dias && *dias > 10 ? empenhoPrazo : empenhoVista;
}

double ValorDaPorcentagem(double porcentagem, double base, double ocorrencias) {
    return Redonda(porcentagem * (base + ocorrencias) / 100);
}

bool MantemValorDigitado(double valor, const std::string& porcentagemNova, const std::string& porcentagemAntiga) {
    return valor != 0 && porcentagemNova == porcentagemAntiga;
}

std::optional<std::string> RecusaEmpenho(bool existe, int ativo, int tipoFinanceiro) {
    if (!existe) return std::nullopt;
    if (ativo == 0) return std::string("Empenho Desativado!!");
    if (tipoFinanceiro == 0) return std::string("Empenho não ativado para Financeiro!!");
    return std::nullopt;
}

}  // namespace faturamento
