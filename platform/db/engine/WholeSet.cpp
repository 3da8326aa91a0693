#include "platform/db/engine/WholeSet.h"

#include <sqlite3.h>

#include <cmath>

namespace db::engine {

bool SqliteSumsPlainly() { return sqlite3_libversion_number() < 3043000; }

WholeSetTotals::WholeSetTotals(const std::vector<WholeSetColumn>& columns, size_t columnCount)
    : columns_(columns), role_(columnCount, 0), sums_(columns.size()), totals_(columns.size()) {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].column < columnCount) role_[columns_[i].column] = static_cast<uint32_t>(i + 1);
}

void WholeSetTotals::Add(sqlite3_stmt* st, size_t column) {
    Sum& s = sums_[role_[column] - 1u];
    sqlite3_value* v = sqlite3_column_value(st, static_cast<int>(column));
    const int stored = sqlite3_value_type(v);
    if (stored == SQLITE_NULL) return;
    ++s.count;
    if (!columns_[role_[column] - 1u].sum) return;
    // a text or blob is taken as SUM takes it: as a number where it reads as one
    sqlite3_value* own = stored == SQLITE_TEXT || stored == SQLITE_BLOB ? sqlite3_value_dup(v) : nullptr;
    sqlite3_value* x = own ? own : v;
    const int type = own ? sqlite3_value_numeric_type(own) : stored;
    if (type == SQLITE_INTEGER) {
        const int64_t n = sqlite3_value_int64(x);
        s.approx += static_cast<double>(n);
        if (!s.inexact && !s.overflow && __builtin_add_overflow(s.whole, n, &s.whole)) s.inexact = s.overflow = true;
    } else {
        s.approx += sqlite3_value_double(x);
        s.inexact = true;
    }
    if (own) sqlite3_value_free(own);
}

bool WholeSetTotals::Finish() {
    for (size_t i = 0; i < columns_.size(); ++i) {
        const Sum& s = sums_[i];
        if (!columns_[i].sum) totals_[i] = core::Variant(s.count);
        else if (s.count == 0) totals_[i] = core::Variant();
        else if (s.overflow || (s.inexact && std::isinf(s.approx))) return false;
        else totals_[i] = s.inexact ? core::Variant(s.approx) : core::Variant(s.whole);
    }
    return true;
}

}  // namespace db::engine
