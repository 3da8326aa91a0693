#include "purchase/billing/OcorrenciasAcerto.h"

#include "purchase/billing/BancoAcerto.h"

namespace faturamento {

std::optional<std::string> RecusaCamposOcorrencia(bool semData, bool semCodigo, bool semObservacao) {
    if (semData) return std::string("Data da Ocorrência não informada!");
    if (semCodigo) return std::string("Código da Ocorrência não informado!");
    if (semObservacao) return std::string("Observação da Ocorrência não informada!");
    return std::nullopt;
}

double SaldoOutrasOcorrencias(double idAcerto, const core::Variant& idLinha, const core::Variant& idOcorrencia) {
    return Numero("SELECT NVL(SUM(DECODE(O.TIPO, 'C', OA.VALOR, 'D', -OA.VALOR, 0)), 0) FROM "
                  "ORVEX_PEC.OCORRENCIA_ACERTO OA, ORVEX_PEC.OCORRENCIA O WHERE OA.ID_ACERTO = :A AND "
                  "OA.ID_ACERTO_NOTA_FISCAL = :L AND OA.ID_OCORRENCIA_ACERTO <> NVL(:I, -1) AND "
                  "O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA",
                  {{"A", core::Variant(idAcerto)}, {"L", idLinha}, {"I", idOcorrencia}});
}

std::optional<std::string> RecusaSaldoOcorrencia(double outras, const std::string& tipo, double valor,
                                                 double valorNota, bool pessoaJuridica) {
    const double saldo = tipo == "D" ? outras - valor : outras + valor;
    if (!(saldo < 0 && saldo + valorNota < 0)) return std::nullopt;
    return std::string(pessoaJuridica ? "O Valor da Nota menos a Soma (Créditos menos Débitos) das Ocorrências não "
                                        "pode ser menor que zero!"
                                      : "O Valor Líquido do Acerto menos a Soma (Créditos menos Débitos) das "
                                        "Ocorrências não pode ser menor que zero!");
}

}  // namespace faturamento
