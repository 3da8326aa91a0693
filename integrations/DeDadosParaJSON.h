#pragma once
// Field maps: which dataset column fills which member of a JSON document sent to an outside
// service, and how its value is written. Built once, read-only afterwards.
#include <cstdint>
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

// Items in the order they were added; keys compared without regard to case, the first match
// wins.
class TMapaJSON {
public:
    void Adiciona(const std::string& chave, TDeDadosParaJSON entrada) { itens_.emplace_back(chave, std::move(entrada)); }
    const std::vector<std::pair<std::string, TDeDadosParaJSON>>& Itens() const { return itens_; }
    // nullptr when no key matches.
    const TDeDadosParaJSON* Procura(const std::string& chave) const;

private:
    std::vector<std::pair<std::string, TDeDadosParaJSON>> itens_;
};

// The slip title document of the slip-registration service, keyed by column name; members
// without a source column have an empty name and key.
const TMapaJSON& MapaBoleto();
// Its print request: the print kind only.
const TMapaJSON& MapaImpressaoBoleto();
