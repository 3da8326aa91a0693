#include "finance/payables/RegrasTituloPagar.h"

#include <cmath>
#include <utility>

#include "platform/core/Text.h"

namespace {

// Day of week with Sunday 1, as the date scale's day 0 (30/12/1899) was a Saturday.
int DiaDaSemana(double dia) { return static_cast<int>(std::fmod(std::floor(dia) - 1.0 + 7000000.0, 7.0)) + 1; }

}  // namespace

double ValorDevidoHoje(const TValoresTitulo& t, double hoje) {
    if (t.liquidado) return 0;
    hoje = std::floor(hoje);
    const bool comAbatimento = t.abatimento > 0;
    const double base = t.valor - (comAbatimento ? t.abatimento : 0.0);
    double referencia = t.vencimentoOriginal ? std::floor(*t.vencimentoOriginal) : 0.0;
    if (DiaDaSemana(hoje) == 2) {
        if (DiaDaSemana(referencia) == 7) referencia += 2;
        else if (DiaDaSemana(referencia) == 1) referencia += 1;
    }
    const bool vencido = hoje > referencia;
    const double multa = vencido && t.multa > 0 ? t.multa : 0.0;
    const double mora = vencido && t.moraDiaria > 0 ? (hoje - referencia) * t.moraDiaria : 0.0;
    const double juros = t.valorJuros > 0 ? t.valorJuros : 0.0;
    const double total = base + multa + mora + juros;
    double desconto = 0;
    if (t.dataDesconto && hoje <= std::floor(*t.dataDesconto) && t.desconto > 0)
        desconto = t.descontoPercentual ? t.desconto / 100.0 * t.valor : t.desconto;
    double diario = 0;
    if (t.vencimentoOriginal && hoje < std::floor(*t.vencimentoOriginal) && t.descontoDiario > 0)
        diario = t.descontoDiario * (std::floor(*t.vencimentoOriginal) - hoje);
    double devido;
    if (!comAbatimento) devido = total - desconto - diario;
    else devido = desconto > 0 ? total - desconto : total - diario;
    return devido + t.taxaBoleto;
}

std::vector<std::string> TrechosSituacao(const std::string& aberto, const std::string& liquidado,
                                         const std::string& vencido) {
    const std::string chave = aberto + liquidado + vencido;
    static const std::pair<const char*, std::vector<std::string>> tabela[] = {
        {"SNN", {"CRITERIO-A", "CRITERIO-B"}}, {"SSN", {"CRITERIO-F"}}, {"SNS", {"CRITERIO-A"}},
        {"NSN", {"CRITERIO-D"}},               {"NSS", {"CRITERIO-C"}}, {"NNS", {"CRITERIO-A", "CRITERIO-C"}},
    };
    for (const auto& [k, trechos] : tabela)
        if (chave == k) return trechos;
    return {};
}

const std::vector<std::string>& TodosTrechosTituloPagar() {
    static const std::vector<std::string> todos = [] {
        std::vector<std::string> v;
        for (int i = 0; i <= 10; ++i) v.push_back(std::string("CRITERIO-") + (i < 10 ? "0" : "") + std::to_string(i));
        for (const char* t : {"CRITERIO-A", "CRITERIO-B", "CRITERIO-C", "CRITERIO-D", "CRITERIO-E", "CRITERIO-U",
                              "CRITERIO-U2", "CRITERIO-R", "CRITERIO-F"})
            v.emplace_back(t);
        return v;
    }();
    return todos;
}

namespace {

bool OperadorTexto(const std::string& operador) {
    return operador == "Contendo" || operador == "Iniciado" || operador == "Finalizado";
}

}  // namespace

std::string AjustaOperadorCriterio(const std::string& linha, const std::string& operador) {
    const std::string novo = OperadorTexto(operador) ? "LIKE" : operador;
    std::string r;
    for (char c : linha) {
        if (c == '=') r += novo;
        else r += c;
    }
    return r;
}

std::string TextoPesquisa(const std::string& texto, TCaixaPesquisa caixa, const std::string& operador) {
    std::string t = texto;
    if (caixa == TCaixaPesquisa::Maiusculas) t = core::text::UpperCase(t);
    else if (caixa == TCaixaPesquisa::Minusculas) t = core::text::LowerCase(t);
    t = core::text::Trim(t);
    if (operador == "Contendo") return "%" + t + "%";
    if (operador == "Iniciado") return t + "%";
    if (operador == "Finalizado") return "%" + t;
    return t;
}

std::string OperadoresPesquisa(int coluna) {
    const bool numerica = coluna == 1 || (coluna >= 6 && coluna <= 9);
    return numerica ? "=,<,<=,>,>=,<>" : "Contendo,Iniciado,Finalizado,=,<,<=,>,>=,<>";
}

std::string NormalizaNumeroTitulo(const std::string& numero) {
    static const std::pair<const char*, const char*> trocas[] = {
        {"$", "."}, {"@", "."}, {"^", "."}, {"`", "."}, {"~", "."}, {"ª", "."}, {"´", "."}, {"º", "."},
        {"À", "A"}, {"Á", "A"}, {"Â", "A"}, {"Ã", "A"}, {"Ä", "A"}, {"È", "E"}, {"É", "E"}, {"Ê", "E"},
        {"Ë", "E"}, {"Ì", "I"}, {"Í", "I"}, {"Î", "I"}, {"Ï", "I"}, {"Ò", "O"}, {"Ó", "O"}, {"Ô", "O"},
        {"Õ", "O"}, {"Ö", "O"}, {"Ù", "U"}, {"Ú", "U"}, {"Û", "U"}, {"Ü", "U"}, {"à", "a"}, {"á", "a"},
        {"â", "a"}, {"ã", "a"}, {"ä", "a"}, {"è", "e"}, {"é", "e"}, {"ê", "e"}, {"ë", "e"}, {"ì", "i"},
        {"í", "i"}, {"î", "i"}, {"ï", "i"}, {"ò", "o"}, {"ó", "o"}, {"ô", "o"}, {"õ", "o"}, {"ö", "o"},
        {"ù", "u"}, {"ú", "u"}, {"û", "u"}, {"ü", "u"}};
    std::string r;
    size_t i = 0;
    while (i < numero.size()) {
        bool trocou = false;
        for (const auto& [de, para] : trocas) {
            const std::string_view d(de);
            if (numero.compare(i, d.size(), d) == 0) {
                r += para;
                i += d.size();
                trocou = true;
                break;
            }
        }
        if (!trocou) r += numero[i++];
    }
    return r;
}

std::vector<TOrigemTitulo> OrigensTitulo(bool academico) {
    std::vector<TOrigemTitulo> v{{"Notas de Entradas", "M"}, {"Contratos", "T"}, {"Adiantamento", "A"},
                                 {"Outras Despesas", "D"},   {"Previsões", "P"}};
    if (academico) v.push_back({"Acadêmico", "C"});
    v.push_back({"Conversão", "O"});
    v.push_back({"Folha Pagamento", "L"});
    return v;
}

int IndiceOrigem(const std::string& codigo, bool academico) {
    const auto v = OrigensTitulo(academico);
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].codigo == codigo) return static_cast<int>(i);
    return -1;
}
