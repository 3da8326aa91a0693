#include "invoices/outgoing/RegrasItemNotaAvulsa.h"

#include "platform/core/Text.h"

namespace nota_avulsa {

std::string TipoNaturezaExigido(const std::string& ufEmpresa, const std::string& ufNota) {
    if (ufEmpresa == ufNota) return "DE";
    return ufNota == "EX" ? "EI" : "FE";
}

std::string RecusaNatureza(const std::string& ufEmpresa, const std::string& ufNota, const std::string& tipo) {
    if (ufEmpresa == ufNota && tipo != "DE")
        return "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!";
    if (ufNota == "EX" && tipo != "EI")
        return "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !";
    if (ufEmpresa != ufNota && tipo != "FE" && ufNota != "EX")
        return "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!";
    return {};
}

RegimeIcms RegimeDoCliente(bool simplesNacional, bool excecaoSimplesNacional, bool consumidorFinal) {
    if (simplesNacional && excecaoSimplesNacional) return RegimeIcms::SimplesNacional;
    if (consumidorFinal) return RegimeIcms::ConsumidorFinal;
    return RegimeIcms::Normal;
}

double ValorDoRegime(RegimeIcms regime, const ValorPorRegime& v) {
    switch (regime) {
        case RegimeIcms::SimplesNacional:
            return v.simples.value_or(0);
        case RegimeIcms::ConsumidorFinal:
            return v.consumidor ? *v.consumidor : v.normal.value_or(0);
        case RegimeIcms::Normal:
            break;
    }
    return v.normal.value_or(0);
}

double IcmsDiferidoDoRegime(bool simplesNacional, bool excecaoSimplesNacional, bool consumidorFinal,
                            const ValorPorRegime& v) {
    if (simplesNacional && excecaoSimplesNacional) return v.simples.value_or(0);
    if (consumidorFinal) return v.consumidor ? *v.consumidor : v.normal.value_or(0);
    return v.normal.value_or(0);
}

std::string RecusaCreditoPresumido(const CreditoPresumido& c) {
    const std::pair<const std::string*, const char*> campos[] = {
        {&c.codigo_ajuste, ", porém não foi informado o Código Ajuste Doc. Fiscal da Apuração e EFD"},
        {&c.codigo_ajuste_apuracao, ", porém não foi informado o Código Ajuste Apuração ICMS da Apuração e EFD "},
        {&c.id_historico, ", porém não foi informado o Histórico da Apuração e EFD"},
        {&c.observacao, ", porém não foi informado a Observação da Apuração e EFD"},
    };
    for (const auto& [valor, cauda] : campos)
        if (core::text::Trim(*valor).empty())
            return "ATENÇÃO: Grupo de ICMS possui alíquota de Crédito Presumido informada para o estado de " + c.uf +
                   cauda + "Por favor, corrija a parametrização ou contacte o Suporte!";
    return {};
}

}  // namespace nota_avulsa
