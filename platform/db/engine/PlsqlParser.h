#pragma once
// Parse tree of an anonymous PL/SQL block. Expressions and SQL statements keep
// their tokens and source range: they are handed to the SQL engine, not evaluated here.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/engine/Tokenizer.h"

namespace db::engine::plsql {

struct Expr {
    size_t begin = 0;  // byte range in the block's source
    size_t end = 0;
    std::vector<Token> tokens;  // without trivia
    bool Empty() const { return tokens.empty(); }
};

enum class TypeKind { Number, Integer, Varchar, Date, Boolean, ColumnType, RowType, Any };

struct TypeSpec {
    TypeKind kind = TypeKind::Any;
    int size = 0;         // VARCHAR2(n)
    int precision = 0;    // NUMBER(p,s); 0: any
    int scale = 0;
    std::string typeOf;   // upper-case "T.C" of t.c%TYPE, "T" of t%ROWTYPE
};

// Something a value can be written to.
struct Target {
    enum class Kind { Name, Bind } kind = Kind::Name;
    std::vector<std::string> path;  // upper-case parts of a dotted name: local, rec.field or package variable
    std::string bind;               // bind name as written
    int line = 0;
    int column = 0;
    std::string Text() const;
};

struct Declaration {
    enum class Kind { Variable, Cursor, Exception, ExceptionInit } kind = Kind::Variable;
    std::string name;  // upper-case
    TypeSpec type;
    bool constant = false;
    bool notNull = false;
    Expr init;    // variable default, cursor query
    int code = 0; // PRAGMA EXCEPTION_INIT
    int line = 0;
    int column = 0;
};

struct Block;
struct Stmt;
using StmtList = std::vector<Stmt>;

struct Arg {
    std::string name;  // upper-case formal name of `name => value`, empty when positional
    Expr value;
};

struct Handler {
    std::vector<std::string> names;  // upper-case; OTHERS catches everything
    StmtList body;
};

struct Stmt {
    enum class Kind {
        Null, Assign, Call, Sql, SelectInto, Block, If, Loop, While, ForRange, ForQuery, Exit, Continue,
        Return, Commit, Rollback, Raise, ExecuteImmediate
    };
    Kind kind = Kind::Null;
    int line = 0;
    int column = 0;
    std::string label;  // <<label>> before a loop or block

    Target target;               // Assign
    Expr expr;                   // Assign value, Exit/While condition, Sql text, EXECUTE IMMEDIATE text
    std::vector<std::string> name;  // Call routine, Raise exception, loop record/index, cursor of ForQuery
    std::vector<Arg> args;       // Call arguments, EXECUTE IMMEDIATE USING
    bool parens = false;         // Call written with parentheses
    std::string link;            // Call of NAME@LINK: the routine runs at that database
    std::vector<Target> into;    // SelectInto / EXECUTE IMMEDIATE INTO targets
    size_t intoBegin = 0;        // SelectInto: byte range of "INTO a, b" to leave out
    size_t intoEnd = 0;
    std::vector<std::pair<Expr, StmtList>> branches;  // If: conditions with their statements
    StmtList body;               // If's ELSE, loop bodies
    bool hasElse = false;
    Expr low, high;              // ForRange bounds; ForQuery query (in low)
    bool reverse = false;
    std::string exitLabel;       // EXIT label
    std::shared_ptr<Block> block;  // nested block
};

struct Block {
    std::vector<Declaration> decls;
    StmtList body;
    std::vector<Handler> handlers;
    int line = 0;
    int column = 0;
};

struct Program {
    std::string source;
    Block root;
};

// Parses a block; raises core::DatabaseError 6550 with the PLS- text on a syntax error.
std::shared_ptr<const Program> Parse(std::string_view source);

// "line L, column C" position of a byte offset (both 1-based).
void LineColumn(std::string_view source, size_t offset, int& line, int& column);

}  // namespace db::engine::plsql
