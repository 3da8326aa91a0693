#pragma once
// Short statements of the settlement routines on the module's database ("Data_Base").
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace db {
class Database;
}

namespace faturamento {

using Binds = std::vector<std::pair<std::string, core::Variant>>;
using Linha = std::vector<core::Variant>;

// The seller's code of the settlement A: the one a real settlement stores, else the owner of
// the settlement's farm.
inline constexpr const char* kVendedorAcerto =
    "NVL(TO_CHAR(A.CODIGO_ENTIDADE), (SELECT VE.CODIGO_ENTIDADE FROM ORVEX_PEC.PROPRIEDADE_RURAL VP, "
    "ORVEX_VEN.ENTIDADE VE WHERE VP.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL AND VE.ID_ENTIDADE = VP.ID_ENTIDADE))";

std::vector<Linha> Le(const std::string& sql, const Binds& binds = {});
// The first column of the first row; Null without rows.
core::Variant Valor(const std::string& sql, const Binds& binds = {});
double Numero(const std::string& sql, const Binds& binds = {});  // Null read as 0
void Executa(const std::string& sql, const Binds& binds = {});
db::Database& Base();

// Runs passo in a transaction of its own, committed at its end and rolled back whole when
// it throws (the error goes on).
template <typename F>
void EmTransacao(F&& passo);
void IniciaTransacao();
void Confirma();
void Desfaz();

template <typename F>
void EmTransacao(F&& passo) {
    IniciaTransacao();
    try {
        passo();
    } catch (...) {
        Desfaz();
        throw;
    }
    Confirma();
}

}  // namespace faturamento
