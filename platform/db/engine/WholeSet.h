#pragma once
// Internal to the engine: the counts and sums over a whole query (COUNT(...) OVER (),
// SUM(...) OVER ()) totalled as the rows are read, as SQLite's own COUNT and SUM give them.
#include <cstdint>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/db/engine/Translator.h"

struct sqlite3_stmt;

namespace db::engine {

// Whether this SQLite sums as WholeSetTotals does (a plain double sum in row order once a value is
// not an integer): later versions add their doubles with a compensated sum.
bool SqliteSumsPlainly();

class WholeSetTotals {
public:
    WholeSetTotals(const std::vector<WholeSetColumn>& columns, size_t columnCount);
    // True for a column the totals take (its per-row operand); false for the others.
    bool Takes(size_t column) const { return role_[column] != 0; }
    // The operand of that column in the current row of st.
    void Add(sqlite3_stmt* st, size_t column);
    // The totals as storage gives them, by column; false where SQLite would fail the statement
    // or give a value the engine refuses (an integer sum out of range, an infinite one), for the
    // statement to be run as written instead.
    bool Finish();
    const std::vector<WholeSetColumn>& Columns() const { return columns_; }
    const core::Variant& Total(size_t i) const { return totals_[i]; }

private:
    struct Sum {
        int64_t count = 0;
        int64_t whole = 0;
        double approx = 0;
        bool inexact = false;
        bool overflow = false;
    };
    std::vector<WholeSetColumn> columns_;
    std::vector<uint32_t> role_;  // by column: 0 not taken, else 1 + its index in columns_
    std::vector<Sum> sums_;
    std::vector<core::Variant> totals_;
};

}  // namespace db::engine
