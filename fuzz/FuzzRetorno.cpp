// One return reader over arbitrary bytes. The look-ups answer as a database would for a
// small set of items, so that matched lines reach the conversions and the rules.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bankfiles/returns/leitura/LeituraRetorno.h"

namespace {

// Keys 1 to 999 are payment items, transfers and modalities; tracking codes starting with
// "R" are modalities; modality 7 has no payment item.
std::optional<std::vector<core::Variant>> Abre(const retorno::TConsulta& c) {
    if (c.Valor.IsString()) {
        const std::string codigo = c.Valor.AsString();
        if (codigo.empty() || codigo[0] != 'R') return std::nullopt;
        return std::vector<core::Variant>{core::Variant(1.0), core::Variant(static_cast<double>(codigo.size()))};
    }
    const double chave = c.Valor.AsFloat();
    if (!(chave >= 1 && chave <= 999)) return std::nullopt;
    return std::vector<core::Variant>{core::Variant(1.0), core::Variant(chave + 1000), core::Variant(chave)};
}

std::optional<core::Variant> LocalizaPagamento(double modalidade) {
    if (modalidade == 7) return std::nullopt;
    return core::Variant(modalidade + 5000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    retorno::TConsultasRetorno consultas{Abre, LocalizaPagamento};
    const std::string_view arquivo(reinterpret_cast<const char*>(dados), tamanho);
    // The window's confirmation kind before the run comes from the input's size, so that
    // both values reach the readers that read it back.
    auto r = retorno::LeRetorno(retorno::TLeitor::ORVEX_LEITOR, arquivo, consultas, static_cast<int>(tamanho % 2));
    for (const auto& linha : r.Linhas)
        for (const auto& valor : linha.Valores) (void)valor.IsNull();
    return 0;
}
