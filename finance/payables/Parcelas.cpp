#include "finance/payables/Parcelas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/Text.h"

namespace pagar {

NumeroDividido DivideNumeroTitulo(const std::string& numero) {
    std::string f = numero;
    std::replace(f.begin(), f.end(), '/', '-');
    const auto primeiro = f.find('-');
    const auto segundo = primeiro == std::string::npos ? std::string::npos : f.find('-', primeiro + 1);
    NumeroDividido d;
    if (primeiro != std::string::npos) d.prefixo = numero.substr(0, primeiro);
    const size_t inicio = primeiro == std::string::npos ? 0 : primeiro + 1;
    if (segundo != std::string::npos) d.sufixo = numero.substr(segundo + 1, 100);
    d.parcela = core::text::Trim(segundo == std::string::npos ? f.substr(inicio, 100) : f.substr(inicio, segundo - inicio));
    if (d.parcela.empty()) d.parcela = "1";
    return d;
}

std::vector<std::string> NumerosParcelas(const std::string& numero, int quantidade) {
    const NumeroDividido d = DivideNumeroTitulo(numero);
    const bool inteiro = d.parcela.size() <= 9 && std::all_of(d.parcela.begin(), d.parcela.end(), [](char c) { return c >= '0' && c <= '9'; });
    long contador = inteiro ? std::stol(d.parcela) : 0;
    std::vector<std::string> out;
    for (int i = 0; i < quantidade; ++i) {
        ++contador;
        out.push_back(d.prefixo.value_or("") + "-" + std::to_string(contador) + (d.sufixo.empty() ? "" : "/" + d.sufixo));
    }
    return out;
}

core::DateTime AdicionaMeses(core::DateTime data, int meses) {
    int ano = 0, mes = 0, dia = 0;
    data.DecodeDate(ano, mes, dia);
    const bool ultimo = dia == core::DateTime::DaysInMonth(ano, mes);
    const int total = ano * 12 + (mes - 1) + meses;
    const int novoAno = total / 12, novoMes = total % 12 + 1;
    const int fim = core::DateTime::DaysInMonth(novoAno, novoMes);
    return core::DateTime::FromDate(novoAno, novoMes, ultimo ? fim : std::min(dia, fim));
}

std::vector<core::DateTime> VencimentosParcelas(RegraVencimento regra, core::DateTime d0, int quantidade, int dias,
                                                std::optional<int> diaFixo) {
    std::vector<core::DateTime> out;
    core::DateTime anterior = d0;
    for (int i = 1; i <= quantidade; ++i) {
        switch (regra) {
            case RegraVencimento::DataFixa: out.push_back(d0); break;
            case RegraVencimento::ProjecaoDias:
                anterior = core::DateTime(anterior.Value() + dias);
                out.push_back(anterior);
                break;
            case RegraVencimento::DiaFixo: {
                core::DateTime data = AdicionaMeses(d0, i);
                if (diaFixo && *diaFixo >= 1 && *diaFixo <= 31) {
                    int ano = 0, mes = 0, dia = 0;
                    data.DecodeDate(ano, mes, dia);
                    data = core::DateTime::FromDate(ano, mes, std::min(*diaFixo, core::DateTime::DaysInMonth(ano, mes)));
                }
                out.push_back(data);
                break;
            }
        }
    }
    return out;
}

std::vector<double> CustosDaParcela(const std::vector<double>& custos, double valor) {
    std::vector<double> out = custos;
    if (out.empty()) return out;
    const double soma = std::accumulate(custos.begin(), custos.end(), 0.0);
    out.back() = std::round((out.back() + valor - soma) * 100) / 100;
    return out;
}

}  // namespace pagar
