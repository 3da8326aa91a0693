#pragma once
// A table of ROWS sellers (ID, NOME, VALOR) in memory, at its first row, for the grid benchmarks.
#include <string>

#include "platform/db/MemTable.h"

inline void EnchePecuaristas(db::MemTable& t, int rows) {
    t.GetFieldDefs().Add("ID", db::FieldType::Integer);
    t.GetFieldDefs().Add("NOME", db::FieldType::String, 40);
    t.GetFieldDefs().Add("VALOR", db::FieldType::Float);
    t.CreateDataSet();
    for (int i = 0; i < rows; ++i) t.AppendRecord({i, "Pecuarista " + std::to_string(i), i * 1.5});
    t.First();
}
