#pragma once
// Payable title conversions: the rules behind the list and detail windows, over the database.
// Refusals come back as values so the windows choose how to show them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace conversao {

// How a refusal is shown to the person.
enum class TipoRecusa { Erro, Informacao, Aviso };
struct Recusa {
    TipoRecusa tipo = TipoRecusa::Erro;
    std::string texto;
};
using Resultado = std::optional<Recusa>;

// The conversion as the detail window knows it.
struct Conversao {
    double chave = 0;
    double empresa = 0;  // chosen in the list; 0 means any company
    double fornecedor = 0;
    core::DateTime data;
    int aprovacaoPagamento = 0;  // 1: only approved titles convert
    bool agri = false;           // the session company's activity branch is "AGRI"
};

// Takes the edit lock for the user in one conditional update, so two users cannot both pass
// the check. Empty when taken (or already the user's); otherwise the user holding it.
std::string TravaConversao(double conversao, const std::string& usuario);
void LiberaConversao(double conversao);
// The refusal of change or deletion ("alterar"/"excluir") when another user holds the lock.
Resultado RecusaTrava(double conversao, const std::string& usuario, const std::string& acao);

// "Notas de Entradas" for "M", ...; any other code as itself.
std::string DescricaoOrigem(const std::string& origem);

// The keys typed as "101, 102"; a piece that is not a whole number becomes -1, which names no
// title. Empty for an empty text or "0".
std::vector<double> ChavesDigitadas(const std::string& texto);

// The checks before origin titles are added, in their order; the first fault is returned.
// origemAtual: the origin of the current origin row, empty when the conversion has none yet.
Resultado VerificaJaAdicionados(const Conversao& c, const std::vector<double>& chaves);
Resultado VerificaOrigens(const Conversao& c, const std::vector<double>& chaves, const std::string& origemAtual);
// One origin item per key, valued at the conversion date; no commit of its own.
void InsereOrigens(const Conversao& c, const std::vector<double>& chaves);
// Removes the destination side through the database, then the origin item.
void RemoveOrigem(const Conversao& c, double itemOrigem);

// A destination title being typed.
struct Destino {
    double empresaLocal = 0;
    double empresa = 0;
    double titulo = 0;
    std::string descricaoIndice;
    std::string especie;
    std::string numero;
    core::Variant vencimento;
    double valor = 0;
    double indice = 0;
    core::Variant especieSequencial;
    double item = 0;  // 0 while not posted
};

// The defaults of a new destination row: key from the sequence, the origin total, the index of
// the current origin row.
Destino NovoDestino(const Conversao& c, double empresaSessao, double totalOrigem, double indiceOrigem);
double TotalOrigem(double conversao);
// The species key of a typed code; Null when unknown.
core::Variant EspecieDoCodigo(const std::string& codigo);
// Whether the supplier already has a title of that number, company, species and issue date.
bool NumeroJaExiste(const Conversao& c, const Destino& d);
Resultado ValidaDestinos(const Conversao& c, const std::vector<Destino>& destinos, double totalOrigem,
                         double empresaSessao);
// The columns of a destination title row, named as in ORVEX_FIN.TITULO_PAGAR; the constant
// columns (no fines, origin "O", approved) are the insert's own.
using ColunasTitulo = std::vector<std::pair<std::string, core::Variant>>;
ColunasTitulo ColunasTituloDestino(const Conversao& c, const Destino& d, double empenhoOrigem);
// Writes one destination title; the window hands its own update object's insert.
using InsereTitulo = std::function<void(const ColunasTitulo&)>;
// Posts the unposted rows in one transaction. A failure rolls back, leaves every row of the run
// unposted again and raises "Ocorreu um erro durante a conversão dos títulos." with the cause.
Resultado GravaConversao(const Conversao& c, std::vector<Destino>& destinos, double empenhoOrigem,
                         const InsereTitulo& insereTitulo = nullptr);
// Closing: a conversion with origins but no destination items is removed (the message is
// returned as information with removed = true); destinations short of the origin refuse it.
struct Fechamento {
    bool permite = true;
    bool removida = false;
    Resultado recusa;
};
Fechamento FechaConversao(const Conversao& c, const std::vector<Destino>& destinos);
// Removes one posted destination row: its title, cost rows and item, committed at once; a
// paid title stays and the call fails.
void RemoveDestino(double itemDestino);
// Deletes a header with its items and destination titles.
void ExcluiConversao(double conversao);

}  // namespace conversao
