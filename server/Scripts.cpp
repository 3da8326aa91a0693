#include "server/Scripts.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/db/Connection.h"
#include "platform/db/engine/Tokenizer.h"

namespace server {

const EmbeddedScript* FindScript(std::string_view kind, std::string_view name) {
    for (const auto& s : EmbeddedScripts())
        if (s.kind == kind && s.name == name) return &s;
    return nullptr;
}

std::vector<const EmbeddedScript*> ScriptsOf(std::string_view kind, std::string_view prefix) {
    std::vector<const EmbeddedScript*> found;
    for (const auto& s : EmbeddedScripts()) {
        if (s.kind != kind) continue;
        const bool part = s.name.size() > prefix.size() && s.name.substr(0, prefix.size()) == prefix &&
                          s.name[prefix.size()] == '-';
        if (prefix.empty() || s.name == prefix || part) found.push_back(&s);
    }
    std::sort(found.begin(), found.end(), [](const EmbeddedScript* a, const EmbeddedScript* b) { return a->name < b->name; });
    return found;
}

std::vector<std::string> SplitStatements(std::string_view script) {
    using db::engine::TokenKind;
    std::vector<std::string> statements;
    auto tokens = db::engine::Tokenize(script, true);
    size_t start = std::string::npos;  // offset of the first meaningful token of the statement
    size_t end = 0;                    // end of its last meaningful token
    auto flush = [&] {
        if (start != std::string::npos) statements.emplace_back(script.substr(start, end - start));
        start = std::string::npos;
    };
    for (const auto& t : tokens) {
        if (t.Is(TokenKind::End)) break;
        if (t.Is(TokenKind::Whitespace) || t.Is(TokenKind::Comment)) continue;
        if (t.IsOp(";")) {
            flush();
            continue;
        }
        if (start == std::string::npos) start = t.offset;
        end = t.offset + t.length;
    }
    flush();
    return statements;
}

void RunScript(db::Connection& connection, std::string_view script) {
    for (const auto& statement : SplitStatements(script)) {
        try {
            connection.Execute(statement);
        } catch (const core::DatabaseError& e) {
            auto firstLine = statement.substr(0, statement.find('\n'));
            throw core::DatabaseError(e.Code(), e.ServerMessage() + " [" + firstLine + "]");
        }
    }
}

}  // namespace server
