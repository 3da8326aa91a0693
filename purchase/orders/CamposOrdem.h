#pragma once
// Small checks the order windows' handlers share on rows and fields.
#include <string>

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace campos {

inline bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// Null or only blanks.
bool SemTexto(const db::Field& f);

// The warning box, then the silent abort that leaves the row as it is.
[[noreturn]] void Recusa(const std::string& texto);

}  // namespace campos
