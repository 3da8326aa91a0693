#include "invoices/incoming/CalculosNota.h"

#include "platform/core/Text.h"

namespace notas {

Totais CalculaTotais(const BaseTotais& b) {
    Totais t;
    t.pesoBruto = t.pesoLiquido = b.peso;
    if (!b.liquidoTotalNota) {
        t.despesas = b.icmsOrigem;
        t.totalProdutos = b.produtos - b.retencoes;
        t.valorTotal = b.integracaoInac ? b.bruto - b.outrosImpostos : b.bruto;
    } else if (b.produtos > 0) {
        t.totalProdutos = b.produtos;
        double v = b.produtos - b.descontos + b.frete + b.despesas + b.valorIpi - b.retencoes;
        if (b.integracaoInac) v -= b.outrosImpostos;
        t.valorTotal = v;
    }
    return t;
}

std::optional<double> ValorTotalDigitado(bool liquidoTotalNota, bool integracaoInac, double totalProdutos,
                                         double descontos, double frete, double despesas, double valorIpi,
                                         double retencoes, double outrosImpostos) {
    if (!liquidoTotalNota) return std::nullopt;
    if (totalProdutos == 0) return 0.0;
    double v = totalProdutos - descontos + frete + despesas + valorIpi - retencoes;
    if (integracaoInac) v -= outrosImpostos;
    return v;
}

double ValorItem(const std::string& unidade, double quantidade, double peso, double unitario) {
    return unitario * (unidade == "KG" ? peso : quantidade);
}

double ValorItemLista(const std::string& unidade, double quantidade, double peso, double unitario) {
    return unitario * (unidade.empty() || unidade == "KG" ? peso : quantidade);
}

double ValorImposto(double base, double aliquota) { return base * aliquota / 100; }

std::string DiaExtenso(int dia) {
    static const char* const dias[] = {
        "Um",          "Dois",          "Três",         "Quatro",         "Cinco",         "Seis",
        "Sete",        "Oito",          "Nove",         "Dez",            "Onze",          "Doze",
        "Treze",       "Quatorze",      "Quinze",       "Dezesseis",      "Dezessete",     "Dezoito",
        "Dezenove",    "Vinte",         "Vinte e Um",   "Vinte e Dois",   "Vinte e Três",  "Vinte e Quatro",
        "Vinte e Cinco", "Vinte e Seis", "Vinte e Sete", "Vinte e Oito",  "Vinte e Nove",  "Trinta",
        "Trinta e Um"};
    return dia >= 1 && dia <= 31 ? dias[dia - 1] : "";
}

std::string QuantidadeRural(bool temItens, double quantidade, const std::string& unidade) {
    const std::string numero = core::text::FloatToStr(quantidade);
    return temItens ? numero + " " + unidade : numero + " Cabeça(s)";
}

std::optional<std::string> NomeTributacao(int tipo) {
    static const char* const nomes[] = {"Tributado", "Isentas", "Outras", "Diferença", "Substituição Tributária"};
    if (tipo < 1 || tipo > 5) return std::nullopt;
    return std::string(nomes[tipo - 1]);
}

std::string RecusaNatureza(const std::string& ufFornecedor, const std::string& ufEmpresa,
                           const std::string& tipoNatureza) {
    if (ufFornecedor == ufEmpresa)
        return tipoNatureza == "DE" ? ""
                                    : "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!";
    if (ufFornecedor == "EX")
        return tipoNatureza == "EI" ? ""
                                    : "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !";
    return tipoNatureza == "FE" ? "" : "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!";
}

}  // namespace notas
