#pragma once
// Field maps: which dataset column fills which member of a JSON document sent to an outside
// service, and how its value is written. Built once at load, read-only afterwards, released at
// unload with LiberaMapa.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

enum class TJSONTipoCampo : std::uint8_t { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(std::string ANomeColunaDataSet, std::string ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
        : FNomeColunaDataSet(std::move(ANomeColunaDataSet)), FNomeColunaAPI(std::move(ANomeColunaAPI)),
          FTipoDoCampoJSON(ATipoDoCampoJSon) {}

    const std::string& NomeColunaDataSet() const { return FNomeColunaDataSet; }
    const std::string& NomeColunaAPI() const { return FNomeColunaAPI; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }

private:
    std::string FNomeColunaDataSet;
    std::string FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// Items (key, entry) in the order they were added; duplicate keys accepted, keys compared
// without regard to case, the first match wins. Entries are released by LiberaMapa; whatever
// is still held when the list itself goes is released with it, so nothing leaks.
class TMapaJSON {
public:
    struct Item {
        std::string chave;
        std::unique_ptr<TDeDadosParaJSON> entrada;
    };

    void Adiciona(const std::string& chave, std::unique_ptr<TDeDadosParaJSON> entrada) {
        itens_.push_back({chave, std::move(entrada)});
    }
    std::size_t Count() const { return itens_.size(); }
    const std::string& Chave(std::size_t i) const { return itens_.at(i).chave; }
    // nullptr once released.
    const TDeDadosParaJSON* Entrada(std::size_t i) const { return itens_.at(i).entrada.get(); }
    const std::vector<Item>& Itens() const { return itens_; }
    // nullptr when no key matches.
    const TDeDadosParaJSON* Procura(const std::string& chave) const;

private:
    friend std::size_t LiberaMapa(TMapaJSON*& Mapa);
    std::vector<Item> itens_;
};

// A map built from its entries in table order, each under its column name.
std::unique_ptr<TMapaJSON> MapaPorColuna(std::initializer_list<TDeDadosParaJSON> entradas);

// Releases every entry, each on its own (a failure with one does not stop the others), clears
// the reference and then releases the list. An empty reference is left alone. Answers how many
// entries it released.
std::size_t LiberaMapa(TMapaJSON*& Mapa);

// A map of a group: its name and its module-level reference.
struct MapaDoGrupo {
    const char* nome;
    TMapaJSON** referencia;
};
// One line per built map of the group, "name N entries", for the module's listing of what it
// built at load.
void ListaMapas(std::vector<std::string>& linhas, std::span<const MapaDoGrupo> grupo);
// LiberaMapa of each map of the group, in the group's order; answers the entries released.
std::size_t LiberaGrupo(std::span<const MapaDoGrupo> grupo);
