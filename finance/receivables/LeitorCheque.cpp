#include "finance/receivables/LeitorCheque.h"

#include <algorithm>

#include "framework/Funcoes.h"
#include "platform/core/Text.h"

namespace receber {

namespace {

// Characters first to first + n - 1 (1-based) of s, as far as s reaches.
std::string Trecho(const std::string& s, size_t primeiro, size_t n) {
    return primeiro > s.size() ? std::string() : s.substr(primeiro - 1, n);
}

}  // namespace

CamposCmc7 DivideCmc7(const std::string& linha) {
    const std::string s = RemoveSimbolos(linha);
    return {Trecho(s, 1, 3), Trecho(s, 4, 4), Trecho(s, 12, 6), Trecho(s, 24, 6), s};
}

namespace {

constexpr int kVelocidades[] = {2400, 4800, 9600, 14400, 19200, 38400};

}  // namespace

const std::vector<std::string>& VelocidadesLeitor() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> r;
        for (int x : kVelocidades) r.push_back(std::to_string(x));
        return r;
    }();
    return v;
}

AjustesPorta AplicaParametrosPorta(AjustesPorta atual, const std::string& porta, double velocidade, double bitsDados,
                                   double bitsParada, const std::string& paridade, const std::string& fluxo) {
    atual.porta = porta;
    if (std::find(std::begin(kVelocidades), std::end(kVelocidades), velocidade) != std::end(kVelocidades))
        atual.velocidade = static_cast<int>(velocidade);
    if (bitsDados == 5 || bitsDados == 6 || bitsDados == 7 || bitsDados == 8) atual.bitsDados = static_cast<int>(bitsDados);
    atual.bitsParada = bitsParada == 1 ? BitsParada::Um : bitsParada == 1.5 ? BitsParada::UmEMeio : BitsParada::Dois;
    atual.paridade = paridade == "Nenhum" ? Paridade::Nenhuma
                     : paridade == "Par"  ? Paridade::Par
                     : paridade == "Ímpar" ? Paridade::Impar
                     : paridade == "Marca" ? Paridade::Marca
                                           : Paridade::Espaco;
    if (fluxo == "Nenhum") atual.fluxo = ControleFluxo::Nenhum;
    else if (fluxo == "Hardware") atual.fluxo = ControleFluxo::Hardware;
    else if (fluxo == "Software") atual.fluxo = ControleFluxo::Software;
    return atual;
}

TextosPorta TextosDaPorta(const AjustesPorta& a) {
    static const char* const kParada[] = {"1", "1,5", "2"};
    static const char* const kParidade[] = {"Nenhum", "Par", "Ímpar", "Marca", "Espaço"};
    static const char* const kFluxo[] = {"Nenhum", "Hardware", "Software"};
    return {a.porta,
            std::to_string(a.velocidade),
            std::to_string(a.bitsDados),
            kParada[static_cast<int>(a.bitsParada)],
            kParidade[static_cast<int>(a.paridade)],
            kFluxo[static_cast<int>(a.fluxo)]};
}

AjustesPorta AjustesDosTextos(const AjustesPorta& atual, const TextosPorta& t) {
    const auto numero = [](const std::string& s) {
        double v = 0;
        return core::text::TryStrToFloat(s, v) ? v : 0.0;
    };
    return AplicaParametrosPorta(atual, t.porta, numero(t.velocidade), numero(t.bitsDados), numero(t.bitsParada),
                                 t.paridade, t.fluxo);
}

}  // namespace receber
