#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace db::engine {

enum class TokenKind {
    Identifier,        // unquoted name, text as written
    QuotedIdentifier,  // "Name" (text without the quotes, "" unescaped)
    String,            // 'text' (text without quotes, '' unescaped)
    Number,            // 12, 1.5, .5, 1e3
    Bind,              // :NAME, :1, :"quoted name" (text is the name without colon and quotes)
    Operator,          // || <= >= <> != ^= := => ** (+) and single-character punctuation
    Comment,           // -- ... or /* ... */ (text with its delimiters)
    Whitespace,
    End
};

struct Token {
    TokenKind kind;
    std::string text;
    size_t offset = 0;  // byte offset in the source
    size_t length = 0;  // byte length in the source

    bool Is(TokenKind k) const { return kind == k; }
    bool IsOp(std::string_view op) const { return kind == TokenKind::Operator && text == op; }
    // Case-insensitive keyword test for unquoted identifiers.
    bool IsWord(std::string_view word) const;
};

// Splits Oracle SQL or PL/SQL into tokens. With keepTrivia, comments and whitespace
// are kept so the source can be rebuilt; the last token is always End.
// Throws core::DatabaseError (ORA-01756 / ORA-00911) on an unterminated quote or stray character.
std::vector<Token> Tokenize(std::string_view sql, bool keepTrivia = false);

// Upper-cases ASCII letters (identifiers are ASCII in Oracle unless quoted).
std::string UpperAscii(std::string_view s);

}  // namespace db::engine
