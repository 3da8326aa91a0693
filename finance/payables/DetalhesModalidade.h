#pragma once
// Small rules of the modality window's tax, PIX and transfer fields, apart from the window:
// the key limits and spelling, the values a group fills in as it is left, and when the
// Banrisul account may be typed beside a PIX key type.
#include <optional>
#include <string>

namespace pagar {

// The longest key a key type takes; 36 with no type chosen.
int LimiteChavePix(const std::string& tipoChave);

// A key as it is stored: the letters a to z in upper case, nothing else touched.
std::string ChavePixGravada(const std::string& chave);

// The default a group of the transfer pages fills in as it is left: the column, the value
// and the control the focus goes to after it (always, or only when the value was filled).
struct PadraoSaida {
    const char* grupo;
    const char* coluna;
    const char* valor;
    const char* foco;
    bool focaSempre;
    bool (*troca)(const std::optional<std::string>& atual);  // nullopt: the column is null
};
const PadraoSaida* PadraoDoGrupo(const std::string& grupo);

// Whether the Banrisul account fields may be typed: only when no PIX key type applies (the
// group disabled, nothing chosen, or the bank data item, index 4).
bool ContaBanrisulEditavel(bool grupoHabilitado, int itemTipoChave);

// The INSS code typed in a tax page, as the parameter lookup reads it; nothing when the
// page has no code to look up (empty or zero).
std::optional<long> CodigoInssDigitado(const std::optional<std::string>& texto);

// How the bank field of a tab's account page treats the code left in it.
enum class RegraBanco {
    Nome,            // the bank's name, empty for an unknown code
    NomeSeCodigo,    // the same, but a null or zero code leaves the name alone
    NomeOuLimpa,     // an empty field clears the name
    NomeCompensacao, // an empty field keeps the name; bank 1 empties the clearing house
    NomeComAviso,    // an unknown code is reported, the exit goes on
    Exige,           // an unknown code is reported and the focus stays
};
// The rule of the tab whose controls end in sufixo; nothing for a tab without one.
std::optional<RegraBanco> RegraBancoFornecedor(const std::string& sufixo);

struct SaidaBanco {
    enum class Credito { Mantem, Nome, Limpa };
    Credito credito = Credito::Mantem;  // what BANCO_CREDITO becomes
    std::string mensagem;               // an error to show; empty for none
    bool aborta = false;
    bool limpaCompensacao = false;
    bool operator==(const SaidaBanco&) const = default;
};
// codigo is CODIGO_BANCO_FORNECEDOR (nothing when null), nome the name of that bank in the
// register (empty when there is none).
SaidaBanco SaidaBancoFornecedor(RegraBanco regra, std::optional<double> codigo, const std::string& nome);

// Whether leaving the payee name on the tab sets the person type to "F".
bool FavorecidoPessoaFisica(const std::string& sufixo);

}  // namespace pagar
