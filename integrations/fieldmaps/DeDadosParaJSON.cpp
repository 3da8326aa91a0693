#include "integrations/fieldmaps/DeDadosParaJSON.h"

#include "platform/core/Text.h"

const TDeDadosParaJSON* TMapaJSON::Procura(const std::string& chave) const {
    for (const auto& item : itens_)
        if (core::text::SameText(item.chave, chave)) return item.entrada.get();
    return nullptr;
}

std::unique_ptr<TMapaJSON> MapaPorColuna(std::initializer_list<TDeDadosParaJSON> entradas) {
    auto mapa = std::make_unique<TMapaJSON>();
    for (const auto& e : entradas) mapa->Adiciona(e.NomeColunaDataSet(), std::make_unique<TDeDadosParaJSON>(e));
    return mapa;
}

std::size_t LiberaMapa(TMapaJSON*& Mapa) {
    if (!Mapa) return 0;
    std::size_t liberadas = 0;
    const std::size_t total = Mapa->itens_.size();
    for (std::size_t i = 0; i < total; ++i) {
        try {
            auto& entrada = Mapa->itens_.at(i).entrada;
            if (entrada) {
                entrada.reset();
                ++liberadas;
            }
        } catch (...) {
            // One entry that cannot be released must not keep the rest, or the list, alive.
        }
    }
    TMapaJSON* lista = Mapa;
    Mapa = nullptr;
    delete lista;
    return liberadas;
}

void ListaMapas(std::vector<std::string>& linhas, std::span<const MapaDoGrupo> grupo) {
    for (const auto& m : grupo)
        if (*m.referencia) linhas.push_back(std::string(m.nome) + " " + std::to_string((*m.referencia)->Count()) + " entries");
}

std::size_t LiberaGrupo(std::span<const MapaDoGrupo> grupo) {
    std::size_t liberadas = 0;
    for (const auto& m : grupo) liberadas += LiberaMapa(*m.referencia);
    return liberadas;
}
