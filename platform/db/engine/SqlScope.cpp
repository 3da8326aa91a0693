#include "platform/db/engine/SqlScope.h"

namespace db::engine::sql {

namespace {

// A bare column name: the one source of this scope that has it.
ColumnHit ResolveBare(Scope& s, const std::string& name, bool& uncertain) {
    ColumnHit h;
    int count = 0;
    for (auto& src : s.sources) {
        if (!src.known) {
            uncertain = true;
            continue;
        }
        for (auto& c : src.cols)
            if (c.name == name) {
                if (h.source != &src) ++count;
                h.source = &src;
                h.column = &c;
            }
    }
    if (count > 1) OraFail(918, "column ambiguously defined");
    return h;
}

ColumnHit ResolveQualified(Scope& s, const std::vector<std::string>& parts) {
    ColumnHit h;
    const std::string& q = parts[parts.size() - 2];
    for (auto& src : s.sources) {
        bool match = src.alias == q;
        if (parts.size() == 3) match = match && src.table && src.table->schema == parts[0];
        if (!match) continue;
        if (parts.back() == "ROWID" || !src.known) {
            h.source = &src;
            h.column = nullptr;
            h.rowid = parts.back() == "ROWID";
            return h;
        }
        for (auto& c : src.cols)
            if (c.name == parts.back()) {
                h.source = &src;
                h.column = &c;
            }
        if (!h.source) {
            std::string n;
            for (size_t i = 0; i < parts.size(); ++i) n += (i ? "." : "") + ("\"" + parts[i] + "\"");
            OraFail(904, n + ": invalid identifier");
        }
    }
    return h;
}

}  // namespace

ColumnHit ResolveColumn(Scope& from, const std::vector<std::string>& parts, bool& uncertain) {
    for (Scope* s = &from; s; s = s->parent) {
        ColumnHit h = parts.size() == 1 ? ResolveBare(*s, parts[0], uncertain) : ResolveQualified(*s, parts);
        if (h.source) {
            h.scope = s;
            return h;
        }
    }
    return ColumnHit{};
}

}  // namespace db::engine::sql
