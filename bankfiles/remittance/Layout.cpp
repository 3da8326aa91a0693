#include "bankfiles/remittance/Layout.h"

#include <algorithm>

#include <fmt/format.h>

#include "bankfiles/remittance/TextoRemessa.h"
#include "framework/Funcoes.h"

namespace layout {

std::string PreencheValor(std::string valor, int largura, Picture tipo, bool maiusculas) {
    std::string campo;
    AcrescentaValor(campo, std::move(valor), largura, tipo, maiusculas);
    return campo;
}

namespace {

// valor of `caracteres` characters padded to largura.
void Acrescenta(std::string& linha, const std::string& valor, int caracteres, int largura, Picture tipo) {
    // Padded as Completa_Zeros and Completa_Brancos do, without their intermediate strings.
    const int falta = largura - caracteres;
    if (falta <= 0 || tipo == Picture::Livre) {
        linha += valor;
    } else if (tipo == Picture::N) {
        linha.append(static_cast<size_t>(falta), '0');
        linha += valor;
    } else {
        linha += valor;
        linha.append(static_cast<size_t>(falta), ' ');
    }
}

}  // namespace

void AcrescentaValor(std::string& linha, std::string valor, int largura, Picture tipo, bool maiusculas) {
    if (maiusculas) valor = MaiusculasSemAcento(valor);
    Acrescenta(linha, valor, ComprimentoCaracteres(valor), largura, tipo);
}

bool Fixo(const std::string& valor, int largura, Picture tipo, std::string& fixo) {
    if (largura < 0 || ComprimentoCaracteres(valor) > largura) return false;
    fixo = PreencheValor(valor, largura, tipo, false);
    return true;
}

namespace {
TAvisoExcesso& AvisoExcesso() {
    static TAvisoExcesso aviso;
    return aviso;
}
}  // namespace

TEscopoExcesso::TEscopoExcesso(TAvisoExcesso aviso) : anterior_(std::move(AvisoExcesso())) {
    AvisoExcesso() = std::move(aviso);
}
TEscopoExcesso::~TEscopoExcesso() { AvisoExcesso() = std::move(anterior_); }

void AcrescentaCampo(std::string& linha, std::string valor, int inicio, int fim, Picture tipo, bool maiusculas) {
    if (maiusculas) valor = MaiusculasSemAcento(valor);
    const int largura = fim - inicio + 1;
    int caracteres = ComprimentoCaracteres(valor);
    if (caracteres > largura) {
        if (AvisoExcesso()) AvisoExcesso()(inicio, fim, valor);
        valor = PrimeirosCaracteres(valor, largura);
        caracteres = ComprimentoCaracteres(valor);
    }
    Acrescenta(linha, valor, caracteres, largura, tipo);
}

std::string ChecaContiguidade(const std::vector<std::pair<int, int>>& faixas, int comprimento, bool todosComFonte) {
    if (!todosComFonte) return "campo sem fonte";
    int proxima = 1;
    for (const auto& [inicio, fim] : faixas) {
        if (inicio != proxima) return fmt::format("campo {}-{}: esperada a coluna {}", inicio, fim, proxima);
        if (fim < inicio) return fmt::format("campo {}-{}: fim antes do início", inicio, fim);
        proxima = fim + 1;
    }
    if (proxima - 1 != comprimento)
        return fmt::format("registro termina na coluna {}, esperado {}", proxima - 1, comprimento);
    return {};
}

}  // namespace layout
