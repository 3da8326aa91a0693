#include "finance/payables/CodigoBarras.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "framework/Funcoes.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"

namespace pagar {

namespace {

bool SoDigitos(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// 1-based piece, cut at the end of the text.
std::string Trecho(std::string_view s, size_t posicao, size_t tamanho) {
    if (posicao == 0 || posicao > s.size()) return {};
    return std::string(s.substr(posicao - 1, tamanho));
}

int ModuloDoIdentificador(char identificador) { return identificador == '6' || identificador == '7' ? 10 : 11; }

// The due date a bill carries in the first eight digits of its free field (YYYYMMDD); 0 when
// they are no date or a date before the issue.
double VencimentoDoCampoLivre(std::string_view codigo, double emissao) {
    const std::string livre = codigo.size() > 1 && codigo[1] == '6' ? Trecho(codigo, 24, 21) : Trecho(codigo, 20, 25);
    const std::string data = livre.substr(0, std::min<size_t>(8, livre.size()));
    if (data.size() != 8 || !SoDigitos(data)) return 0;
    const int ano = std::stoi(data.substr(0, 4)), mes = std::stoi(data.substr(4, 2)), dia = std::stoi(data.substr(6, 2));
    if (!core::DateTime::IsValidDate(ano, mes, dia)) return 0;
    const double d = core::DateTime::FromDate(ano, mes, dia).Value();
    return d < std::floor(emissao) ? 0 : d;
}

const char* const kBarraIncorreta = "Atenção! Código de Barra Incorreto!";

}  // namespace

std::string LinhaDigitavelParaCodBarra(std::string_view l) {
    if (l.size() < 47) return {};
    return std::string(l.substr(0, 3)) + l[3] + l[32] + std::string(l.substr(33, 14)) + std::string(l.substr(4, 5)) +
           std::string(l.substr(10, 10)) + std::string(l.substr(21, 10));
}

std::optional<std::string> ConfereEntradaBoleto(std::string_view entrada, bool linhaDigitavel) {
    if (linhaDigitavel) {
        if (entrada.size() != 47 || !SoDigitos(entrada)) return "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!";
        // The field digits alone let a wrong general digit through.
        if (!ValidaLinhaDigitavel(entrada) || !ValidaCodigoBarras(LinhaDigitavelParaCodBarra(entrada)))
            return "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!";
        return std::nullopt;
    }
    if (entrada.size() != 44 || !SoDigitos(entrada)) return "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
    if (!ValidaCodigoBarras(entrada))
        return "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!";
    return std::nullopt;
}

Distribuicao DistribuiCodBarra(std::string_view entrada, std::vector<CampoBoleto> config,
                               const std::function<bool(const std::string&)>& colunaDecimal) {
    Distribuicao r;
    if (config.empty()) return r;
    std::stable_sort(config.begin(), config.end(), [](const CampoBoleto& a, const CampoBoleto& b) { return a.ordem < b.ordem; });
    int extensao = 0;
    for (const CampoBoleto& c : config) extensao = std::max(extensao, c.posicao + c.tamanho - 1);
    if (static_cast<int>(entrada.size()) < extensao) {
        r.erro = "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\r"
                 "Existem campos parametrizados que vão até a posição " + std::to_string(extensao) +
                 " e o código de barras informado possui apenas " + std::to_string(entrada.size()) + " posições.";
        return r;
    }
    for (const CampoBoleto& c : config) {
        const std::string peca = Trecho(entrada, static_cast<size_t>(c.posicao), static_cast<size_t>(c.tamanho));
        if (c.nomeCampo == "VALOR_DOCUMENTO" && !SoDigitos(peca)) {
            r.erro = "Atenção! O valor do documento no Código de Barra não é um número: \"" + peca + "\".";
            return r;
        }
    }
    std::map<std::string, size_t> indice;
    for (const CampoBoleto& c : config) {
        const std::string peca = Trecho(entrada, static_cast<size_t>(c.posicao), static_cast<size_t>(c.tamanho));
        auto it = indice.find(c.nomeCampo);
        if (it == indice.end()) {
            indice[c.nomeCampo] = r.colunas.size();
            r.colunas.emplace_back(c.nomeCampo, c.nomeCampo == "VALOR_DOCUMENTO" ? core::Variant(std::stod(peca) / 100)
                                                                                : core::Variant(peca));
            continue;
        }
        core::Variant& v = r.colunas[it->second].second;
        if (colunaDecimal(c.nomeCampo) && !v.IsString())
            v = core::Variant(core::text::FormatFloat("0.##", v.AsFloat()) + peca);
        else
            v = core::Variant(v.AsString() + peca);
    }
    return r;
}

ResultadoFEBRABAN DecompoeCodBarFEBRABAN(std::string_view codigo, double emissao) {
    ResultadoFEBRABAN r;
    if (codigo.size() > 44) {
        r.erro = "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
        return r;
    }
    // Only the collection standard: product 8 and a known value identifier.
    if (codigo.size() != 44 || !SoDigitos(codigo) || codigo[0] != '8' || codigo[2] < '6' || codigo[2] > '9') {
        r.erro = kBarraIncorreta;
        return r;
    }
    const int modulo = ModuloDoIdentificador(codigo[2]);
    if (DigitoModulo(std::string(codigo.substr(0, 3)) + std::string(codigo.substr(4)), modulo) != codigo[3] - '0') {
        r.erro = "Atenção! Dígito Verificador não confere!";
        return r;
    }
    CodBarFEBRABAN c;
    c.codigoBarra = std::string(codigo);
    c.Valor = std::stod(std::string(codigo.substr(4, 11))) / 100;
    c.DataVencimento = VencimentoDoCampoLivre(codigo, emissao);
    for (size_t i = 0; i < 4; ++i) {
        const std::string bloco(codigo.substr(i * 11, 11));
        c.blocos[i] = bloco + std::to_string(DigitoModulo(bloco, modulo));
    }
    r.codigo = std::move(c);
    return r;
}

bool PossuiVencimentoCodBarra(std::string_view codigo, double emissao) {
    return codigo.size() == 44 && VencimentoDoCampoLivre(codigo, emissao) > 0;
}

std::optional<std::string> ConfereBlocoLinha(std::string_view bloco1, std::string_view bloco, int numero) {
    if (bloco.empty()) return std::nullopt;
    if (bloco.size() != 12) return "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.";
    if (numero != 1 && bloco1.size() < 12)
        return "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.";
    if (!SoDigitos(bloco) || !SoDigitos(bloco1) || bloco1[0] != '8' || bloco1[2] < '6' || bloco1[2] > '9')
        return kBarraIncorreta;
    if (DigitoModulo(bloco.substr(0, 11), ModuloDoIdentificador(bloco1[2])) != bloco[11] - '0')
        return "Atenção! Dígito Verificardo não confere!";
    return std::nullopt;
}

}  // namespace pagar
