#include "platform/core/Extenso.h"

#include <cmath>
#include <vector>

#include "platform/core/Errors.h"

namespace core {

namespace {

const char* const kUnidades[] = {"",        "um",      "dois",    "três",      "quatro",    "cinco",    "seis",
                                 "sete",    "oito",    "nove",    "dez",       "onze",      "doze",     "treze",
                                 "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const kDezenas[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta",
                                "noventa"};
const char* const kCentenas[] = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                 "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// The scale of each group of three digits, from the thousands up: singular and plural.
struct Escala {
    const char* singular;
    const char* plural;
};
const Escala kEscalas[] = {{"mil", "mil"}, {"milhão", "milhões"}, {"bilhão", "bilhões"}, {"trilhão", "trilhões"}};

constexpr long long kLimite = 1000000000000000LL;  // a thousand trillions

// 1 to 999.
std::string Centena(int n) {
    if (n == 100) return "cem";
    std::string s = kCentenas[n / 100];
    const int resto = n % 100;
    if (resto == 0) return s;
    if (!s.empty()) s += " e ";
    if (resto < 20) return s + kUnidades[resto];
    s += kDezenas[resto / 10];
    if (resto % 10) s += std::string(" e ") + kUnidades[resto % 10];
    return s;
}

}  // namespace

std::string NumeroPorExtenso(long long numero) {
    if (numero == 0) return "zero";
    if (numero < 0 || numero >= kLimite) throw Exception("Valor fora do limite do extenso: " + std::to_string(numero));
    std::vector<int> grupos;  // units first
    for (long long n = numero; n > 0; n /= 1000) grupos.push_back(static_cast<int>(n % 1000));
    std::string texto;
    for (size_t i = grupos.size(); i-- > 0;) {
        const int g = grupos[i];
        if (g == 0) continue;
        std::string parte = (i == 1 && g == 1) ? std::string() : Centena(g);  // "mil", not "um mil"
        if (i > 0) parte += (parte.empty() ? "" : " ") + std::string(g == 1 ? kEscalas[i - 1].singular : kEscalas[i - 1].plural);
        if (!texto.empty()) {
            bool ultimo = true;
            for (size_t k = 0; k < i; ++k)
                if (grupos[k] != 0) ultimo = false;
            // The last group joins with "e" when it is a round hundred or less than a hundred.
            texto += ultimo && (g < 100 || g % 100 == 0) ? " e " : ", ";
        }
        texto += parte;
    }
    return texto;
}

namespace {

struct Nomes {
    const std::string& moeda;
    const std::string& moedaPlural;
    const std::string& centavo;
    const std::string& centavoPlural;
};

// The words of a number; the flag says a noun follows it (only Spanish shortens then).
using Numero = std::string (*)(long long numero, bool antesDeNome);

std::string NumeroPortugues(long long numero, bool) { return NumeroPorExtenso(numero); }

// The amount rounded to the cent in a language's words, its cents after `juncao`.
std::string ValorPorExtenso(double valor, const Nomes& n, Numero numero, const char* juncao) {
    const double centavosTotais = std::round(std::fabs(valor) * 100.0);
    if (centavosTotais >= static_cast<double>(kLimite) * 100.0)
        throw Exception("Valor fora do limite do extenso: " + std::to_string(valor));
    const auto total = static_cast<long long>(centavosTotais);
    const long long inteiro = total / 100;
    const int centavos = static_cast<int>(total % 100);
    const bool semMoeda = n.moeda.empty() && n.moedaPlural.empty();
    std::string texto;
    if (inteiro > 0 || centavos == 0) {
        texto = numero(inteiro, !semMoeda);
        if (!semMoeda) {
            // "um milhão de reais", "un millón de guaraníes": a bare scale word takes "de".
            const bool redondo = inteiro >= 1000000 && inteiro % 1000000 == 0;
            texto += std::string(redondo ? " de " : " ") + (inteiro == 1 ? n.moeda : n.moedaPlural);
        }
    }
    if (centavos > 0) {
        const bool comNome = !semMoeda || !n.centavo.empty();
        if (!texto.empty()) texto += juncao;
        texto += numero(centavos, comNome);
        if (comNome) texto += " " + (centavos == 1 ? n.centavo : n.centavoPlural);
    }
    while (!texto.empty() && texto.back() == ' ') texto.pop_back();
    return texto;
}

}  // namespace

std::string Extenso::Texto() const {
    return ValorPorExtenso(valor_, {Moeda, MoedaPlural, Centavo, CentavoPlural}, NumeroPortugues, " e ");
}

namespace {

const char* const kAteTrinta[] = {"",           "uno",         "dos",         "tres",       "cuatro",    "cinco",
                                  "seis",       "siete",       "ocho",        "nueve",      "diez",      "once",
                                  "doce",       "trece",       "catorce",     "quince",     "dieciséis", "diecisiete",
                                  "dieciocho",  "diecinueve",  "veinte",      "veintiuno",  "veintidós", "veintitrés",
                                  "veinticuatro", "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
const char* const kDecenas[] = {"", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
const char* const kCientos[] = {"",           "ciento",     "doscientos", "trescientos", "cuatrocientos",
                                "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos"};

// 1 to 999; `corto` gives "un"/"veintiún" for a final one.
std::string CentenaEs(int n, bool corto) {
    if (n == 100) return "cien";
    std::string s = kCientos[n / 100];
    const int resto = n % 100;
    if (resto == 0) return s;
    if (!s.empty()) s += " ";
    std::string fim;
    if (resto < 30) {
        fim = kAteTrinta[resto];
    } else {
        fim = kDecenas[resto / 10];
        if (resto % 10) fim += std::string(" y ") + kAteTrinta[resto % 10];
    }
    if (corto && fim.size() >= 3 && fim.compare(fim.size() - 3, 3, "uno") == 0)
        fim = fim.substr(0, fim.size() - 3) + (resto == 21 ? "ún" : "un");
    return s + fim;
}

// 1 to 999,999: "mil", "dos mil", "veintiún mil quinientos".
std::string MilesEs(long long n, bool corto) {
    const int milhares = static_cast<int>(n / 1000);
    const int resto = static_cast<int>(n % 1000);
    std::string s;
    if (milhares == 1) s = "mil";
    else if (milhares > 1) s = CentenaEs(milhares, true) + " mil";
    if (resto == 0) return s;
    return (s.empty() ? "" : s + " ") + CentenaEs(resto, corto);
}

// A part of millions or of billions: "un millón", "dos millones".
std::string EscalaEs(long long n, const char* singular, const char* plural) {
    return n == 1 ? std::string("un ") + singular : MilesEs(n, true) + " " + plural;
}

}  // namespace

std::string NumeroPorExtensoEspanhol(long long numero, bool antesDeNome) {
    if (numero == 0) return "cero";
    if (numero < 0 || numero >= kLimite) throw Exception("Valor fora do limite do extenso: " + std::to_string(numero));
    const long long billones = numero / 1000000000000LL;
    const long long millones = numero / 1000000 % 1000000;
    const long long resto = numero % 1000000;
    std::string texto;
    auto junta = [&texto](const std::string& parte) { texto += (texto.empty() ? "" : " ") + parte; };
    if (billones) junta(EscalaEs(billones, "billón", "billones"));
    if (millones) junta(EscalaEs(millones, "millón", "millones"));
    if (resto) junta(MilesEs(resto, antesDeNome));
    return texto;
}

std::string ExtensoEspanhol::Texto() const {
    return ValorPorExtenso(valor_, {Moeda, MoedaPlural, Centavo, CentavoPlural}, NumeroPorExtensoEspanhol, " con ");
}

}  // namespace core
