#pragma once
// One-row in-memory tables standing for the host's datasets in record tests.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Variant.h"
#include "platform/db/MemTable.h"

namespace linhas {

using Valores = std::map<std::string, core::Variant>;

inline std::unique_ptr<db::MemTable> Tabela(const Valores& valores) {
    auto t = std::make_unique<db::MemTable>();
    std::vector<core::Variant> linha;
    for (const auto& [nome, valor] : valores) {
        db::FieldType tipo = db::FieldType::String;
        if (valor.Type() == core::VarType::Double || valor.Type() == core::VarType::Int64) tipo = db::FieldType::Float;
        if (valor.Type() == core::VarType::DateTime) tipo = db::FieldType::DateTime;
        t->GetFieldDefs().Add(nome, tipo, tipo == db::FieldType::String ? 400 : 0);
        linha.push_back(valor);
    }
    t->CreateDataSet();
    t->AppendRecord(linha);
    t->First();
    return t;
}

inline Valores Com(Valores base, const Valores& mudancas) {
    for (const auto& [k, v] : mudancas) base[k] = v;
    return base;
}

// 1-based, inclusive, as the layouts count.
inline std::string Pos(const std::string& linha, size_t inicio, size_t fim) {
    return linha.substr(inicio - 1, fim - inicio + 1);
}

}  // namespace linhas
