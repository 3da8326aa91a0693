#include "platform/db/engine/Tokenizer.h"

#include <cctype>

#include "platform/core/Errors.h"

namespace db::engine {

namespace {

bool IsIdentStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool IsIdentChar(unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c == '#' || c >= 0x80; }

}  // namespace

std::string UpperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool Token::IsWord(std::string_view word) const {
    if (kind != TokenKind::Identifier || text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != std::toupper(static_cast<unsigned char>(word[i])))
            return false;
    return true;
}

std::vector<Token> Tokenize(std::string_view sql, bool keepTrivia) {
    std::vector<Token> out;
    out.reserve(sql.size() / 4 + 4);
    const size_t n = sql.size();
    size_t i = 0;
    auto push = [&](TokenKind k, std::string text, size_t start) {
        if (!keepTrivia && (k == TokenKind::Comment || k == TokenKind::Whitespace)) return;
        out.push_back(Token{k, std::move(text), start, i - start});
    };
    while (i < n) {
        const size_t start = i;
        const unsigned char c = static_cast<unsigned char>(sql[i]);
        if (std::isspace(c)) {
            while (i < n && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
            if (keepTrivia) push(TokenKind::Whitespace, std::string(sql.substr(start, i - start)), start);
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n') ++i;
            if (keepTrivia) push(TokenKind::Comment, std::string(sql.substr(start, i - start)), start);
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            size_t end = sql.find("*/", i + 2);
            i = end == std::string_view::npos ? n : end + 2;
            if (keepTrivia) push(TokenKind::Comment, std::string(sql.substr(start, i - start)), start);
        } else if (c == '\'') {
            std::string text;
            ++i;
            bool closed = false;
            while (i < n) {
                if (sql[i] == '\'') {
                    if (i + 1 < n && sql[i + 1] == '\'') {
                        text += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                text += sql[i++];
            }
            if (!closed) throw core::DatabaseError(1756, "ORA-01756: quoted string not properly terminated");
            push(TokenKind::String, std::move(text), start);
        } else if (c == '"') {
            std::string text;
            ++i;
            bool closed = false;
            while (i < n) {
                if (sql[i] == '"') {
                    if (i + 1 < n && sql[i + 1] == '"') {
                        text += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                text += sql[i++];
            }
            if (!closed) throw core::DatabaseError(1740, "ORA-01740: missing double quote in identifier");
            push(TokenKind::QuotedIdentifier, std::move(text), start);
        } else if (c == ':' && i + 1 < n && sql[i + 1] == '=') {
            i += 2;
            push(TokenKind::Operator, ":=", start);
        } else if (c == ':' && i + 1 < n &&
                   (IsIdentChar(static_cast<unsigned char>(sql[i + 1])) || sql[i + 1] == '"')) {
            ++i;
            std::string name;
            if (sql[i] == '"') {
                ++i;
                while (i < n && sql[i] != '"') name += sql[i++];
                if (i >= n) throw core::DatabaseError(1740, "ORA-01740: missing double quote in identifier");
                ++i;
            } else {
                while (i < n && IsIdentChar(static_cast<unsigned char>(sql[i]))) name += sql[i++];
            }
            push(TokenKind::Bind, std::move(name), start);
        } else if (std::isdigit(c) || (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(sql[i + 1])))) {
            while (i < n && std::isdigit(static_cast<unsigned char>(sql[i]))) ++i;
            if (i < n && sql[i] == '.' && !(i + 1 < n && sql[i + 1] == '.')) {
                ++i;
                while (i < n && std::isdigit(static_cast<unsigned char>(sql[i]))) ++i;
            }
            if (i < n && (sql[i] == 'e' || sql[i] == 'E')) {
                size_t j = i + 1;
                if (j < n && (sql[j] == '+' || sql[j] == '-')) ++j;
                if (j < n && std::isdigit(static_cast<unsigned char>(sql[j]))) {
                    i = j;
                    while (i < n && std::isdigit(static_cast<unsigned char>(sql[i]))) ++i;
                }
            }
            push(TokenKind::Number, std::string(sql.substr(start, i - start)), start);
        } else if (IsIdentStart(c)) {
            while (i < n && IsIdentChar(static_cast<unsigned char>(sql[i]))) ++i;
            push(TokenKind::Identifier, std::string(sql.substr(start, i - start)), start);
        } else {
            // (+) outer-join marker, possibly with blanks inside
            if (c == '(') {
                size_t j = i + 1;
                while (j < n && std::isspace(static_cast<unsigned char>(sql[j]))) ++j;
                if (j < n && sql[j] == '+') {
                    size_t k = j + 1;
                    while (k < n && std::isspace(static_cast<unsigned char>(sql[k]))) ++k;
                    if (k < n && sql[k] == ')') {
                        i = k + 1;
                        push(TokenKind::Operator, "(+)", start);
                        continue;
                    }
                }
            }
            static const char* twoChar[] = {"||", "<=", ">=", "<>", "!=", "^=", "=>", "**", ".."};
            bool matched = false;
            if (i + 1 < n) {
                for (const char* op : twoChar) {
                    if (sql[i] == op[0] && sql[i + 1] == op[1]) {
                        i += 2;
                        push(TokenKind::Operator, op, start);
                        matched = true;
                        break;
                    }
                }
            }
            if (matched) continue;
            static const std::string_view single = "()+-*/=<>,.;%@|?[]{}&!^~:";
            if (single.find(static_cast<char>(c)) == std::string_view::npos)
                throw core::DatabaseError(911, "ORA-00911: invalid character");
            ++i;
            push(TokenKind::Operator, std::string(1, static_cast<char>(c)), start);
        }
    }
    out.push_back(Token{TokenKind::End, "", n, 0});
    return out;
}

}  // namespace db::engine
