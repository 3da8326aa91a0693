#pragma once
// The price caps of a lot about to be released for billing: the day's purchase quota per
// species and the prices a supervisor released. Pure rules over the lot's price rows; the
// window reads the quotas and releases through the functions it passes in.
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct ChavesLiberacaoPreco {
    int validarCotaOc = 0;            // VALIDAR_COTA_OC
    int utilizaLiberacaoPreco = 0;    // UTILIZA_LIBERACAO_PRECO
    std::string validarCotaMetodo;    // VALIDAR_COTA_METODO
    int formasAvista = 0, formasAprazo = 0;  // the order's payment forms "VI" and "PR"
};

struct LinhaPrecoLote {
    double idLoteAbatePreco = 0;
    double especie = 0;
    double negociado = 0;   // VALOR_UNITARIO_ORIGINAL
    double calculado = 0;   // UNITARIO_CALCULADO
    double ajustado = 0;    // VALOR_UNITARIO
};

struct CotaPreco {
    double avista = 0, aprazo = 0;
};

// The newest quota of the species on the quota day, none when there is no quota.
using LeCotaPreco = std::function<std::optional<CotaPreco>(const LinhaPrecoLote&)>;
// The newest released price of the row in the payment form ("VI" or "PR").
using LePrecoLiberado = std::function<std::optional<double>(const LinhaPrecoLote&, const std::string& forma)>;

struct ResultadoLiberacaoPreco {
    bool verifica = false;     // the switches ask for the check
    std::string aviso;         // "" when every row passed
    std::string marca;         // state written on the order's items: "A", "L" or "" (none)
    size_t linha = 0;          // the row that failed
};

ResultadoLiberacaoPreco AvaliaLiberacaoPreco(const ChavesLiberacaoPreco& chaves,
                                             const std::vector<LinhaPrecoLote>& linhas, const LeCotaPreco& cota,
                                             const LePrecoLiberado& liberado);
