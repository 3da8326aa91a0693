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

LinhaChecada ChecaLinhaPagamento(const ChecagemLinha& c) {
    LinhaChecada r;
    r.porcentagem = c.porcentagem;
    r.valor = c.valor;
    const double soma = c.nova ? c.porcentagem + c.somaPorcentagens
                               : c.somaPorcentagens - c.porcentagemAnterior + c.porcentagem;
    if (Redonda(soma) > 100) {
        r.recusa = "Porcentagem não deve ultrapassar a 100% !";
        return r;
    }
    auto partes = [&] {
        r.valorAdiantamento = r.porcentagem * c.adiantamentoAcerto / 100;
        r.valorOcorrencia = r.porcentagem * c.ocorrencias / 100;
    };
    if (c.porcentagemDigitada) {
        partes();
        r.valor = Redonda(c.porcentagem * (c.base + c.ocorrencias) / 100);
        return r;
    }
    const double calculado = c.valorOcorrenciaLinha != 0 ? Redonda(c.porcentagem * c.base / 100) : c.valor;
    if (Redonda(c.totalLinhas - c.valorAnterior + calculado) > c.base) {
        r.recusa = "Valor ultrapassou o Valor Total da Nota Fiscal! ";
        r.erro = true;
        return r;
    }
    if (c.valor != c.valorAnterior && c.base != 0) {
        r.porcentagem = Redonda(calculado * 100 / c.base);
        partes();
    }
    return r;
}

}  // namespace faturamento
