// The Oracle dialect as the modules write it, one table of statements run on every storage engine
// there is: each engine must give the same rows, or fail with the same ORA error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "platform/db/engine/Storage.h"
#include "platform/db/engine/Translator.h"

namespace db::engine {

void PrintTo(StorageEngine engine, std::ostream* os) { *os << (engine == StorageEngine::Sqlite ? "SQLite" : "PostgreSQL"); }

namespace {

using Binds = std::vector<std::pair<std::string, core::Variant>>;

std::string Render(const core::Variant& v) {
    switch (v.Type()) {
        case core::VarType::Null: return "NULL";
        case core::VarType::Int64: return std::to_string(v.IntRef());
        case core::VarType::Double: return fmt::format("{}", v.DoubleRef());
        case core::VarType::DateTime: return fmt::format("{}", v.DateRef().Value());
        default: return v.AsString();
    }
}

std::string RenderRows(const std::vector<std::vector<core::Variant>>& rows) {
    std::string out;
    for (const auto& row : rows) {
        if (!out.empty()) out += "; ";
        for (size_t i = 0; i < row.size(); ++i) out += (i ? "|" : "") + Render(row[i]);
    }
    return out;
}

// Server routines the cases call inside SQL, as the modules call the server's packages.
void RegisterRoutines(Catalog& catalog) {
    auto in = [](const char* name) { return RoutineParam{name, false, false, core::Variant()}; };
    auto function = [&](const char* name, std::vector<RoutineParam> params,
                        std::function<core::Variant(CallContext&)> body) {
        Routine r;
        r.name = std::string("DIALETO.PKG_T.") + name;
        r.params = std::move(params);
        r.body = std::move(body);
        catalog.Register(std::move(r));
    };
    function("UM", {}, [](CallContext&) { return core::Variant(int64_t{1}); });
    function("DOBRO", {in("P_X")}, [](CallContext& c) {
        return c.args[0].IsNull() ? core::Variant() : core::Variant(c.args[0].AsFloat() * 2);
    });
    function("SAUDACAO", {in("P_NOME")}, [](CallContext& c) { return core::Variant("Olá " + c.args[0].AsString()); });
    function("OUTRA", {in("P_NOME")}, [](CallContext& c) { return core::Variant("Oi " + c.args[0].AsString()); });
    RoutineParam dias{"P_DIAS", false, true, core::Variant(int64_t{30})};
    function("VENCE", {in("P_DATA"), dias}, [](CallContext& c) {
        if (c.args[0].Type() != core::VarType::DateTime) return core::Variant("not a date");
        return core::Variant(core::DateTime(c.args[0].DateRef().Value() + c.args[1].AsFloat()));
    });
    // runs SQL of its own in the caller's session while the caller's statement is under way
    function("TOTAL_CLIENTE", {in("P_ID")}, [](CallContext& c) {
        BindList binds{{"ID", c.args[0]}};
        ResultSet rs = c.session.Execute("SELECT SUM(VALOR) FROM PEDIDO WHERE CLIENTE = :ID", binds);
        return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
    });
    function("FALHA", {in("P_X")}, [](CallContext& c) {
        if (c.args[0].AsFloat() > 3) throw core::DatabaseError(20001, "ORA-20001: acima de tres");
        return c.args[0];
    });
    // rows 1..P_N of a name, a price and a day; the total of the client's orders in the first
    catalog.Register(RowsRoutine(
        "DIALETO.PKG_T.PARCELAS", {in("P_N"), in("P_NOME"), in("P_DIA")},
        {{"N", db::FieldType::Integer}, {"NOME", db::FieldType::String}, {"VALOR", db::FieldType::Float},
         {"DIA", db::FieldType::Date}},
        [](CallContext& c) {
            if (c.args[0].AsFloat() > 9) throw core::DatabaseError(20002, "ORA-20002: parcelas demais");
            RoutineRows rows;
            for (int64_t i = 1; i <= static_cast<int64_t>(c.args[0].AsFloat()); ++i) {
                core::Variant dia = c.args[2].IsNull() ? core::Variant() : core::Variant(core::DateTime(c.args[2].AsFloat() + i));
                rows.push_back({core::Variant(i), core::Variant(c.args[1].AsString() + std::to_string(i)),
                                core::Variant(10.004 * static_cast<double>(i)), dia});
            }
            if (!rows.empty()) {
                BindList binds{{"ID", core::Variant(int64_t{1})}};
                rows[0][2] = c.session.Execute("SELECT SUM(VALOR) FROM PEDIDO WHERE CLIENTE = :ID", binds).rows[0][0];
            }
            return rows;
        }));
}

// The server's translation front over one storage engine, with one schema and one session.
class DialectEngine {
public:
    DialectEngine(StorageEngine engine, const std::string& schema, int lockWaitMs = 30000) : schema_(schema) {
        static int counter = 0;
        Server::Options o;
        o.memoryName = fmt::format("dialect_{}_{}", getpid(), ++counter);
        o.schemas = {schema};
        o.engine = engine;
        o.lockWaitMs = lockWaitMs;
#ifdef ORVEX_PG_CONNINFO
        if (engine == StorageEngine::Postgres) {
            o.conninfo = ORVEX_PG_CONNINFO;
            admin_ = OpenPostgresStorage(o.conninfo, "", 30000);
            DropSchema();
        }
#endif
        server_ = std::make_unique<Server>(o);
        RegisterRoutines(server_->GetCatalog());
        session_ = server_->OpenSession(schema, 1);
    }
    ~DialectEngine() {
        session_.reset();
        server_.reset();
        if (admin_) DropSchema();
    }
    // The rows of the statement (empty text for one without rows).
    std::string Run(const std::string& sql, const Binds& binds) {
        BindList list;
        for (const auto& [name, value] : binds) list.push_back(BindParam{name, value});
        ResultSet rs = session_->Execute(sql, list);
        session_->Commit();
        return RenderRows(rs.rows);
    }
    void Load(const std::string& table, const std::vector<std::string>& columns,
              const std::vector<std::vector<core::Variant>>& rows) {
        for (const auto& row : rows) {
            Binds binds;
            std::string names, marks;
            for (size_t i = 0; i < columns.size(); ++i) {
                names += (i ? ", " : "") + columns[i];
                marks += fmt::format("{}:P{}", i ? ", " : "", i);
                binds.emplace_back(fmt::format("P{}", i), row[i]);
            }
            Run("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")", binds);
        }
    }

    Session& Main() { return *session_; }
    Server& GetServer() { return *server_; }
    std::unique_ptr<Session> Another() { return server_->OpenSession(schema_, 1); }

private:
    void DropSchema() {
        try {
            admin_->Exec("DROP SCHEMA IF EXISTS " + QuoteIdent(schema_) + " CASCADE");
            for (const char* book : {"ORA$TEMPORARY", "ORA$VIEWS", "ORA$CONSTRAINTS"})
                admin_->Exec("DELETE FROM \"SYS\"." + QuoteIdent(book) + " WHERE owner = " + QuoteString(schema_));
            // grants of an earlier run would outlive the schema
            admin_->Exec("DELETE FROM \"SYS\".\"OBJAUTH\" WHERE \"OWNER\" = " + QuoteString(schema_));
        } catch (const core::DatabaseError&) {
        }
    }

    std::string schema_;
    std::unique_ptr<StorageConnection> admin_;
    std::unique_ptr<Server> server_;
    std::unique_ptr<Session> session_;
};

struct DialectCase {
    const char* name;
    std::vector<const char*> statements;  // the rows of the last one are compared
    const char* rows;                     // row values joined by '|', rows by "; "
    int error = 0;                        // the ORA code the last statement fails with instead
    Binds binds = {};                     // for every statement
};

// Days since 30/12/1899, as the modules keep dates.
constexpr double kJan2024 = 45292;

const char* kSetup[] = {
    "CREATE TABLE CLIENTE (ID NUMBER(10) CONSTRAINT PK_CLIENTE PRIMARY KEY, NOME VARCHAR2(40) NOT NULL, "
    "CIDADE VARCHAR2(30), LIMITE NUMBER(15,2), DESDE DATE)",
    "CREATE TABLE PEDIDO (NUM NUMBER PRIMARY KEY, CLIENTE NUMBER NOT NULL, VALOR NUMBER, EMISSAO DATE)",
    "CREATE INDEX IX_PEDIDO_CLIENTE ON PEDIDO (CLIENTE)",
    "CREATE SEQUENCE SQ_PEDIDO START WITH 100 INCREMENT BY 1",
    "CREATE VIEW V_TOTAL AS SELECT CLIENTE, SUM(VALOR) TOTAL, COUNT(*) QTD FROM PEDIDO GROUP BY CLIENTE",
};

const std::vector<DialectCase>& Cases() {
    static const std::vector<DialectCase> cases = {
        {"Filter", {"SELECT NOME FROM CLIENTE WHERE CIDADE = 'Lins' ORDER BY NOME"}, "Ana; bruno"},
        {"EmptyTextIsNull", {"SELECT ID FROM CLIENTE WHERE CIDADE IS NULL ORDER BY ID"}, "3; 4"},
        {"EmptyTextMatchesNothing", {"SELECT COUNT(*) FROM CLIENTE WHERE CIDADE = ''"}, "0"},
        {"LikeIsCaseSensitive", {"SELECT NOME FROM CLIENTE WHERE NOME LIKE 'b%' ORDER BY NOME"}, "bruno"},
        {"Nvl", {"SELECT ID, NVL(CIDADE, 'sem') FROM CLIENTE ORDER BY ID"}, "1|Lins; 2|Lins; 3|sem; 4|sem; 5|Bauru"},
        {"DecodeMatchesNull",
         {"SELECT ID, DECODE(CIDADE, 'Lins', 1, NULL, 0, 2) FROM CLIENTE ORDER BY ID"},
         "1|1; 2|1; 3|0; 4|0; 5|2"},
        // a Null bind as the search value is read as IS NULL: the statement no longer reads it
        {"DecodeAgainstANullBind",
         {"SELECT ID, DECODE(CIDADE, :C, 1, 0) FROM CLIENTE WHERE ID <= 3 AND ID >= :LO ORDER BY ID"},
         "1|0; 2|0; 3|1", 0, {{"C", core::Variant()}, {"LO", core::Variant(int64_t{1})}}},
        {"OptionalFilterOfANullBind",
         {"SELECT ID FROM CLIENTE WHERE (:D IS NULL OR TRUNC(DESDE) = TRUNC(:D)) AND ID < :N ORDER BY ID"},
         "1; 2", 0, {{"D", core::Variant()}, {"N", core::Variant(int64_t{3})}}},
        {"TopNOfOrderedSubquery",
         {"SELECT NOME FROM (SELECT NOME FROM CLIENTE ORDER BY NOME DESC) WHERE ROWNUM <= 2"},
         "bruno; Eva"},
        {"RownumAboveOneIsNoRow", {"SELECT ID FROM CLIENTE WHERE ROWNUM > 1"}, ""},
        {"RownumFromOneIsEveryRow", {"SELECT COUNT(*) FROM (SELECT ID FROM CLIENTE WHERE ROWNUM >= 1)"}, "5"},
        {"OuterJoinPlus",
         {"SELECT C.ID, P.NUM FROM CLIENTE C, PEDIDO P WHERE P.CLIENTE(+) = C.ID AND C.ID <= 3 ORDER BY C.ID, P.NUM"},
         "1|10; 1|11; 2|12; 3|NULL"},
        {"GroupHaving",
         {"SELECT CLIENTE, SUM(VALOR) FROM PEDIDO GROUP BY CLIENTE HAVING COUNT(*) > 1 ORDER BY 1"},
         "1|350.5"},
        {"View", {"SELECT CLIENTE, TOTAL, QTD FROM V_TOTAL ORDER BY CLIENTE"}, "1|350.5|2; 2|40|1; 5|1000|1"},
        {"DateArithmetic",
         {"SELECT NUM, EMISSAO - DATE '2024-01-01' FROM PEDIDO WHERE EMISSAO + 30 > DATE '2024-02-15' ORDER BY NUM"},
         "12|31; 13|59.5"},
        // an empty date through the date functions and into a date column stays Null
        {"DateFunctionsOfAnEmptyDate",
         {"SELECT ID, ADD_MONTHS(DESDE, 1) - DATE '2024-01-01', LAST_DAY(DESDE) - DATE '2024-01-01', "
          "TRUNC(DESDE, 'MM') - DATE '2024-01-01', TRUNC(DESDE) - DATE '2024-01-01' FROM CLIENTE WHERE ID <= 2 ORDER BY ID"},
         "1|31|30|0|0; 2|NULL|NULL|NULL|NULL"},
        {"EmptyDateWrittenIntoADateColumn",
         {"UPDATE PEDIDO SET EMISSAO = (SELECT MAX(DESDE) FROM CLIENTE WHERE ID = 2) WHERE NUM = 10",
          "INSERT INTO PEDIDO (NUM, CLIENTE, EMISSAO) VALUES (60, 1, LAST_DAY((SELECT DESDE FROM CLIENTE WHERE ID = 3)))",
          "SELECT NUM FROM PEDIDO WHERE EMISSAO IS NULL ORDER BY NUM"},
         "10; 60"},
        {"ToDateWithEachMask",
         {"SELECT TO_DATE('05/03/2024', 'DD/MM/YYYY') - DATE '2024-01-01', TO_DATE('2024-03-05', 'YYYY-MM-DD') - DATE '2024-01-01', "
          "TO_DATE('05/03/2024 12:00', 'DD/MM/YYYY HH24:MI') - DATE '2024-01-01', "
          "TO_DATE('05/03/2024 06:00:00', 'DD/MM/YYYY HH24:MI:SS') - DATE '2024-01-01', "
          "TO_DATE('31-12-2023', 'DD-MM-YYYY') - DATE '2024-01-01', "
          "TO_DATE('2024-01-02 18:00', 'YYYY-MM-DD HH24:MI') - DATE '2024-01-01', "
          "TO_DATE('05/03/2024') - DATE '2024-01-01', TO_DATE(NULL) FROM DUAL"},
         "64|64|64.5|64.25|-1|1.75|64|NULL"},
        // a date keeps its type through a union led by a NULL, a GROUP BY and an inline view: "DD"
        // and "MI" would otherwise read as number pictures
        {"ToCharOfADateThroughInlineViews",
         {"WITH U AS (SELECT NULL D FROM DUAL UNION ALL SELECT MAX(EMISSAO) FROM PEDIDO GROUP BY CLIENTE) "
          "SELECT TO_CHAR(D, 'DD/MM/YYYY HH24:MI:SS'), TO_CHAR(D, 'DD'), TO_CHAR(D, 'MI'), "
          "TO_CHAR(D, 'FMMonth', 'NLS_DATE_LANGUAGE=PORTUGUESE') M FROM (SELECT D FROM U WHERE D IS NOT NULL) ORDER BY D"},
         "11/01/2024 00:00:00|11|00|Janeiro; 01/02/2024 00:00:00|01|00|Fevereiro; 29/02/2024 12:00:00|29|00|Fevereiro"},
        {"NullsFirstDescending", {"SELECT ID FROM CLIENTE ORDER BY CIDADE DESC, ID"}, "3; 4; 1; 2; 5"},
        {"NullsLastAscending", {"SELECT ID FROM CLIENTE ORDER BY LIMITE, ID"}, "2; 1; 5; 3; 4"},
        {"Union", {"SELECT CLIENTE FROM PEDIDO UNION SELECT ID FROM CLIENTE WHERE ID > 3 ORDER BY 1"}, "1; 2; 4; 5"},
        // a NULL of the first branches takes the type of the branch that gives the column one
        {"UnionNullsBeforeADate",
         {"SELECT ID, NULL, NULL D FROM CLIENTE WHERE ID = 2 UNION ALL SELECT ID, NULL, NULL FROM CLIENTE WHERE ID = 3 "
          "UNION ALL SELECT NUM, VALOR, EMISSAO - 1 FROM PEDIDO WHERE NUM = 10 ORDER BY 1"},
         "2|NULL|NULL; 3|NULL|NULL; 10|50|45291"},
        {"Minus", {"SELECT ID FROM CLIENTE MINUS SELECT CLIENTE FROM PEDIDO ORDER BY 1"}, "3; 4"},
        {"Exists",
         {"SELECT NOME FROM CLIENTE C WHERE EXISTS (SELECT 1 FROM PEDIDO P WHERE P.CLIENTE = C.ID AND P.VALOR > 100) "
          "ORDER BY NOME"},
         "Ana; Eva"},
        {"InSubquery", {"SELECT ID FROM CLIENTE WHERE ID NOT IN (SELECT CLIENTE FROM PEDIDO) ORDER BY ID"}, "3; 4"},
        {"ScalarAggregateSubquery",
         {"SELECT ID, (SELECT MAX(VALOR) FROM PEDIDO P WHERE P.CLIENTE = C.ID) FROM CLIENTE C WHERE ID < 4 ORDER BY ID"},
         "1|300.5; 2|40; 3|NULL"},
        {"Between", {"SELECT NUM FROM PEDIDO WHERE VALOR BETWEEN 40 AND 300.5 ORDER BY NUM"}, "10; 11; 12"},
        {"CaseWhen",
         {"SELECT NUM, CASE WHEN VALOR > 100 THEN 'alto' ELSE 'baixo' END FROM PEDIDO ORDER BY NUM"},
         "10|baixo; 11|alto; 12|baixo; 13|alto"},
        {"Bind", {"SELECT NOME FROM CLIENTE WHERE ID = :ID"}, "bruno", 0, {{"ID", core::Variant(int64_t{2})}}},
        {"TextBind", {"SELECT ID FROM CLIENTE WHERE CIDADE = :C ORDER BY ID"}, "1; 2", 0, {{"C", core::Variant("Lins")}}},
        {"SequenceCounts",
         {"SELECT SQ_PEDIDO.NEXTVAL FROM DUAL", "SELECT SQ_PEDIDO.NEXTVAL FROM DUAL"},
         "101"},
        {"CurrvalFollowsNextval",
         {"SELECT SQ_PEDIDO.NEXTVAL FROM DUAL", "SELECT SQ_PEDIDO.CURRVAL FROM DUAL"},
         "100"},
        {"InsertWithSequence",
         {"INSERT INTO PEDIDO (NUM, CLIENTE, VALOR, EMISSAO) VALUES (SQ_PEDIDO.NEXTVAL, 4, 7, DATE '2024-05-01')",
          "SELECT NUM, CLIENTE, VALOR FROM PEDIDO WHERE CLIENTE = 4"},
         "100|4|7"},
        {"UpdateArithmetic",
         {"UPDATE PEDIDO SET VALOR = VALOR * 2 WHERE CLIENTE = 1", "SELECT SUM(VALOR) FROM PEDIDO WHERE CLIENTE = 1"},
         "701"},
        {"Delete",
         {"DELETE FROM PEDIDO WHERE VALOR < 100", "SELECT NUM FROM PEDIDO ORDER BY NUM"},
         "11; 13"},
        {"AddColumn",
         {"ALTER TABLE PEDIDO ADD (OBS NUMBER)", "UPDATE PEDIDO SET OBS = NUM + 1 WHERE NUM = 10",
          "SELECT NUM, OBS FROM PEDIDO WHERE NUM <= 11 ORDER BY NUM"},
         "10|11; 11|NULL"},
        {"InsertText",
         {"INSERT INTO CLIENTE (ID, NOME, CIDADE) VALUES (9, 'Ivo', '')",
          "SELECT ID, NOME, NVL(CIDADE, '-') FROM CLIENTE WHERE ID = 9"},
         "9|Ivo|-"},
        {"UpdateTextWithBind",
         {"UPDATE CLIENTE SET CIDADE = :C WHERE ID = 3", "SELECT CIDADE FROM CLIENTE WHERE ID = 3"},
         "Marília", 0, {{"C", core::Variant("Marília")}}},
        {"EmptyBindStoresNull",
         {"UPDATE CLIENTE SET CIDADE = :C WHERE ID = 1", "SELECT COUNT(*) FROM CLIENTE WHERE CIDADE IS NULL"},
         "3", 0, {{"C", core::Variant("")}}},
        {"TextTooLong",
         {"UPDATE CLIENTE SET CIDADE = 'Uma cidade de nome longo demais para trinta' WHERE ID = 1"}, "", 12899},
        {"ScaleRoundsHalfAway",
         {"UPDATE CLIENTE SET LIMITE = 10.125 WHERE ID = 1", "UPDATE CLIENTE SET LIMITE = -2.345 WHERE ID = 2",
          "SELECT ID, LIMITE FROM CLIENTE WHERE ID <= 2 ORDER BY ID"},
         "1|10.13; 2|-2.35"},
        {"PrecisionExceeded", {"UPDATE CLIENTE SET LIMITE = 12345678901234 WHERE ID = 1"}, "", 1438},
        {"DropTable", {"DROP TABLE PEDIDO", "SELECT COUNT(*) FROM PEDIDO"}, "", 942},
        {"DuplicateKey", {"INSERT INTO PEDIDO (NUM, CLIENTE) VALUES (10, 1)"}, "", 1},
        {"NotNullColumn", {"INSERT INTO PEDIDO (NUM) VALUES (99)"}, "", 1400},
        {"UnknownTable", {"SELECT * FROM NADA"}, "", 942},
        {"CurrvalBeforeNextval", {"SELECT SQ_PEDIDO.CURRVAL FROM DUAL"}, "", 8002},
        {"SequenceNameTaken", {"CREATE SEQUENCE SQ_PEDIDO"}, "", 955},
        {"DroppedSequence", {"DROP SEQUENCE SQ_PEDIDO", "SELECT SQ_PEDIDO.NEXTVAL FROM DUAL"}, "", 2289},
        // server routines inside SQL
        {"RoutineOfEachRow", {"SELECT ID, PKG_T.DOBRO(LIMITE) FROM CLIENTE ORDER BY ID"},
         "1|3001; 2|400; 3|NULL; 4|NULL; 5|18000"},
        {"RoutineInWhere", {"SELECT ID FROM CLIENTE WHERE PKG_T.DOBRO(ID) > 6 ORDER BY ID"}, "4; 5"},
        {"RoutineGivingText", {"SELECT ID FROM CLIENTE WHERE PKG_T.SAUDACAO(NOME) LIKE 'Olá b%'"}, "2"},
        {"RoutineGivingADateWithItsDefault",
         {"SELECT PKG_T.VENCE(DESDE) - DESDE, PKG_T.VENCE(DESDE, 5) - DESDE FROM CLIENTE WHERE ID = 1"}, "30|5"},
        // a routine's date read through an inline view has no type the translator knows: the
        // picture tells a date from a number
        {"ToCharOfARoutinesDateThroughAnInlineView",
         {"SELECT TO_CHAR(D, 'DD'), TO_CHAR(D, 'MI'), TO_CHAR(D, 'D'), TO_CHAR(D, 'DD/MM/YYYY'), TO_CHAR(N, 'FM99990') "
          "FROM (SELECT PKG_T.VENCE(DESDE) D, PKG_T.DOBRO(LIMITE) N FROM CLIENTE WHERE ID = 1)"},
         "31|00|4|31/01/2024|3001"},
        {"ToCharOfANumberWithADayPicture", {"SELECT TO_CHAR(LIMITE, 'DD') FROM CLIENTE WHERE ID = 1"}, "", 1481},
        {"RoutineWithoutArguments", {"SELECT PKG_T.UM, PKG_T.UM() + 1 FROM DUAL"}, "1|2"},
        {"RoutineRunningSqlOfItsOwn", {"SELECT ID, PKG_T.TOTAL_CLIENTE(ID) FROM CLIENTE WHERE ID <= 3 ORDER BY ID"},
         "1|350.5; 2|40; 3|NULL"},
        {"RoutineCalledOnlyWhereAnotherSaysSo",
         {"SELECT ID, CASE WHEN PKG_T.DOBRO(ID) > 4 THEN PKG_T.SAUDACAO(NOME) END FROM CLIENTE ORDER BY ID"},
         "1|NULL; 2|NULL; 3|Olá Caio; 4|Olá Dora; 5|Olá Eva"},
        {"RoutineGrouped",
         {"SELECT PKG_T.DOBRO(CLIENTE), COUNT(*) FROM PEDIDO GROUP BY PKG_T.DOBRO(CLIENTE) ORDER BY 1"},
         "2|2; 4|1; 10|1"},
        {"RoutineIntoANotNullColumn",
         {"INSERT INTO PEDIDO (NUM, CLIENTE, VALOR) SELECT NUM + 100, PKG_T.DOBRO(CLIENTE), VALOR FROM PEDIDO",
          "SELECT NUM, CLIENTE FROM PEDIDO WHERE NUM > 100 ORDER BY NUM"},
         "110|2; 111|2; 112|4; 113|10"},
        {"RoutineInUpdate",
         {"UPDATE CLIENTE SET LIMITE = PKG_T.DOBRO(ID) WHERE ID > 3", "SELECT ID, LIMITE FROM CLIENTE WHERE ID > 3 ORDER BY ID"},
         "4|8; 5|10"},
        {"RoutineInAView",
         {"CREATE VIEW V_DOBRO AS SELECT ID, PKG_T.DOBRO(ID) D FROM CLIENTE",
          "SELECT V.ID, V.D FROM V_DOBRO V, V_TOTAL T WHERE T.CLIENTE = V.ID ORDER BY V.ID"},
         "1|2; 2|4; 5|10"},
        {"RoutineInABlock",
         {"BEGIN INSERT INTO PEDIDO (NUM, CLIENTE, VALOR) VALUES (50, 1, NVL(PKG_T.DOBRO(:N), 0) + 1); END;",
          "SELECT VALOR FROM PEDIDO WHERE NUM = 50"},
         "43", 0, {{"N", core::Variant(int64_t{21})}}},
        {"RoutineGivingTextComparedInDecode",
         {"SELECT ID, DECODE(PKG_T.SAUDACAO(NOME), 'Olá Ana', 15, 1) FROM CLIENTE WHERE ID <= 2 ORDER BY ID"}, "1|15; 2|1"},
        {"RoutineGivingTextBesideATextLiteral",
         {"SELECT ID, CASE WHEN ID = 1 THEN NVL(PKG_T.SAUDACAO(NOME), ' ') ELSE ' ' END FROM CLIENTE WHERE ID <= 2 ORDER BY ID"},
         "1|Olá Ana; 2| "},
        // the first result a routine not called yet, the others one known to give text
        {"DecodeOfRoutinesGivingText",
         {"SELECT PKG_T.SAUDACAO('Eva') FROM DUAL",
          "SELECT ID, DECODE(ID, 9, PKG_T.OUTRA(NOME), PKG_T.SAUDACAO(NOME)) FROM CLIENTE WHERE ID <= 2 ORDER BY ID"},
         "1|Olá Ana; 2|Olá bruno"},
        {"RoutineOfABind", {"SELECT PKG_T.SAUDACAO(:NOME) FROM DUAL"}, "Olá Zé", 0, {{"NOME", core::Variant("Zé")}}},
        {"RoutineWithTooManyArguments", {"SELECT PKG_T.UM(1) FROM DUAL"}, "", 6553},
        {"RoutineUnknown", {"SELECT PKG_T.NENHUMA(ID) FROM CLIENTE"}, "", 904},
        {"RoutineFailing", {"SELECT PKG_T.FALHA(ID) FROM CLIENTE ORDER BY ID"}, "", 20001},
        // a routine answering rows, selected as a table
        {"RowsOfARoutine", {"SELECT * FROM TABLE(PKG_T.PARCELAS(3, 'p', DATE '2024-01-01'))"},
         "1|p1|350.5|45293; 2|p2|20.008|45294; 3|p3|30.012|45295"},
        {"RowsOfARoutineOfBindsJoined",
         {"SELECT C.NOME, T.NOME, T.VALOR * 2, T.DIA FROM CLIENTE C, TABLE(PKG_T.PARCELAS(:N, :NOME, :DIA)) T "
          "WHERE C.ID = T.N AND T.N > 1 ORDER BY C.ID"},
         "bruno|Zé \"x\"\\2|40.016|NULL", 0,
         {{"N", core::Variant(int64_t{2})}, {"NOME", core::Variant("Zé \"x\"\\")}, {"DIA", core::Variant()}}},
        {"RowsOfARoutineCountedAndFiltered",
         {"SELECT COUNT(*), MAX(P.DIA) - DATE '2024-01-01' FROM TABLE(PKG_T.PARCELAS(4, 'q', DATE '2024-01-01')) P "
          "WHERE P.VALOR < 40"},
         "2|3"},
        {"RowsOfARoutineNone", {"SELECT N FROM TABLE(PKG_T.PARCELAS(0, 'p', NULL))"}, ""},
        {"RowsOfARoutineFailing", {"SELECT N FROM TABLE(PKG_T.PARCELAS(10, 'p', NULL))"}, "", 20002},
        {"RowsOfARoutineGivingOneValue", {"SELECT * FROM TABLE(PKG_T.DOBRO(2))"}, "", 22905},
        {"RowsOfNoRoutine", {"SELECT * FROM TABLE(PKG_T.NENHUMA(2))"}, "", 904},
        // dates formatted inside a derived table, as the modules' grids wrap their queries
        {"DateFormattedInADerivedTable",
         {"SELECT D FROM (SELECT NUM, TO_CHAR(EMISSAO, 'DD/MM/YYYY HH24:MI:SS') D FROM PEDIDO) WHERE NUM = 13"},
         "29/02/2024 12:00:00"},
        {"DateFormattedInADerivedTableOrdered",
         {"SELECT X.D FROM (SELECT NUM, TO_CHAR(EMISSAO, 'DD/MM/YYYY') D FROM PEDIDO ORDER BY NUM) X WHERE ROWNUM <= 2"},
         "01/01/2024; 11/01/2024"},
        {"AddedNotNullColumnOfAnEmptyTableStaysNotNull",
         {"CREATE TABLE VAZIA (K NUMBER)", "ALTER TABLE VAZIA ADD (C NUMBER NOT NULL)",
          "INSERT INTO VAZIA (K) VALUES (1)"},
         "", 1400},
        {"AddedNotNullColumnOfAnEmptyTableTakesValues",
         {"CREATE TABLE VAZIA (K NUMBER)", "ALTER TABLE VAZIA ADD (C NUMBER NOT NULL)",
          "INSERT INTO VAZIA (K, C) VALUES (1, 2)", "SELECT K, C FROM VAZIA"},
         "1|2"},
        {"AddedNotNullColumnWithoutDefaultRefusedOnRows", {"ALTER TABLE PEDIDO ADD (OBS NUMBER NOT NULL)"}, "", 1758},
        {"AddedNotNullColumnWithDefaultFillsRows",
         {"ALTER TABLE PEDIDO ADD (OBS NUMBER DEFAULT 0 NOT NULL)", "SELECT COUNT(*) FROM PEDIDO WHERE OBS = 0"}, "4"},
        // regular expressions see characters, not bytes
        {"RegexpReplaceEachCharacter", {"SELECT REGEXP_REPLACE('ação', '.', 'x') FROM DUAL"}, "xxxx"},
        {"RegexpSubstrOfCharacters", {"SELECT REGEXP_SUBSTR('coração', '.ç.') FROM DUAL"}, "açã"},
        {"RegexpLikeCountsCharacters",
         {"SELECT COUNT(*) FROM DUAL WHERE REGEXP_LIKE('ação', '^.{4}$')"}, "1"},
        {"RegexpClassOfAccentedLetters",
         {"SELECT REGEXP_REPLACE('Conceição', '[ãç]', '_') FROM DUAL"}, "Concei__o"},
        // MOD keeps every digit of integers and decimals
        {"ModOfALargeInteger", {"SELECT MOD(12345678901234567, 10) FROM DUAL"}, "7"},
        {"ModSigns", {"SELECT MOD(-7, 3), MOD(7, -3), MOD(5, 0), MOD(-9223372036854775807, -1) FROM DUAL"},
         "-1|1|5|0"},
        {"ModOfDecimals", {"SELECT MOD(0.3, 0.1), MOD(7.5, 2), MOD(-1.25, 0.5) FROM DUAL"}, "0|1.5|-0.25"},
        {"ModOfAColumn", {"SELECT NUM, MOD(NUM, 4) FROM PEDIDO WHERE MOD(NUM, 2) = 1 ORDER BY NUM"}, "11|3; 13|1"},
        {"OrderByPositionBeyondTheList", {"SELECT ID, NOME FROM CLIENTE ORDER BY 3"}, "", 1785},
        {"OrderByPositionBeyondAStar", {"SELECT * FROM CLIENTE ORDER BY 6"}, "", 1785},
        {"OrderByPositionZero", {"SELECT ID, NOME FROM CLIENTE ORDER BY 0"}, "", 1785},
        {"OrderByPositionOfAUnion", {"SELECT ID FROM CLIENTE UNION SELECT NUM FROM PEDIDO ORDER BY 2"}, "", 1785},
    };
    return cases;
}

struct DialectParam {
    StorageEngine engine;
    size_t index;
};

void PrintTo(const DialectParam& p, std::ostream* os) {
    *os << (p.engine == StorageEngine::Sqlite ? "SQLite " : "PostgreSQL ") << Cases()[p.index].name;
}

class EngineDialect : public ::testing::TestWithParam<DialectParam> {};

core::Variant Day(double day) { return core::Variant(core::DateTime(day)); }

TEST_P(EngineDialect, SameResultOnEveryEngine) {
    const DialectCase& c = Cases()[GetParam().index];
    std::string schema = std::string("DLG_") + c.name;
    for (char& ch : schema) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    auto engine = std::make_unique<DialectEngine>(GetParam().engine, schema);
    for (const char* sql : kSetup) engine->Run(sql, {});
    engine->Load("CLIENTE", {"ID", "NOME", "CIDADE", "LIMITE", "DESDE"},
                 {{core::Variant(int64_t{1}), core::Variant("Ana"), core::Variant("Lins"), core::Variant(1500.5), Day(kJan2024)},
                  {core::Variant(int64_t{2}), core::Variant("bruno"), core::Variant("Lins"), core::Variant(int64_t{200}), core::Variant()},
                  {core::Variant(int64_t{3}), core::Variant("Caio"), core::Variant(""), core::Variant(), core::Variant()},
                  {core::Variant(int64_t{4}), core::Variant("Dora"), core::Variant(), core::Variant(), core::Variant()},
                  {core::Variant(int64_t{5}), core::Variant("Eva"), core::Variant("Bauru"), core::Variant(int64_t{9000}), core::Variant()}});
    engine->Load("PEDIDO", {"NUM", "CLIENTE", "VALOR", "EMISSAO"},
                 {{core::Variant(int64_t{10}), core::Variant(int64_t{1}), core::Variant(int64_t{50}), Day(kJan2024)},
                  {core::Variant(int64_t{11}), core::Variant(int64_t{1}), core::Variant(300.5), Day(kJan2024 + 10)},
                  {core::Variant(int64_t{12}), core::Variant(int64_t{2}), core::Variant(int64_t{40}), Day(kJan2024 + 31)},
                  {core::Variant(int64_t{13}), core::Variant(int64_t{5}), core::Variant(int64_t{1000}), Day(kJan2024 + 59.5)}});
    for (size_t i = 0; i + 1 < c.statements.size(); ++i) engine->Run(c.statements[i], c.binds);
    try {
        std::string rows = engine->Run(c.statements.back(), c.binds);
        EXPECT_EQ(c.error, 0) << "succeeded with " << rows;
        EXPECT_EQ(rows, c.rows);
    } catch (const core::DatabaseError& e) {
        EXPECT_EQ(e.Code(), c.error) << e.what();
    }
}

// A transaction as Oracle keeps it: a failed statement takes back only its own work.
class EngineTransactions : public ::testing::TestWithParam<StorageEngine> {
protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::string schema = "TRX_" + name.substr(0, name.find('/')) +
                             (GetParam() == StorageEngine::Sqlite ? "_S" : "_P");
        for (char& ch : schema) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        engine = std::make_unique<DialectEngine>(GetParam(), schema, 300);
        engine->Run("CREATE TABLE PEDIDO (NUM NUMBER PRIMARY KEY, VALOR NUMBER)", {});
        engine->Run("INSERT INTO PEDIDO (NUM, VALOR) VALUES (10, 1)", {});
        engine->Run("INSERT INTO PEDIDO (NUM, VALOR) VALUES (11, 1)", {});
    }
    static int Code(Session& s, const std::string& sql) {
        try {
            s.Execute(sql);
        } catch (const core::DatabaseError& e) {
            return e.Code();
        }
        return 0;
    }
    std::string Rows(const std::string& sql) { return engine->Run(sql, {}); }
    std::unique_ptr<DialectEngine> engine;
};

TEST_P(EngineTransactions, FailedStatementKeepsTheWorkBeforeIt) {
    Session& s = engine->Main();
    s.StartTransaction();
    s.Execute("INSERT INTO PEDIDO (NUM, VALOR) VALUES (20, 2)");
    EXPECT_EQ(Code(s, "INSERT INTO PEDIDO (NUM, VALOR) VALUES (10, 2)"), 1);
    s.Execute("INSERT INTO PEDIDO (NUM, VALOR) VALUES (21, 2)");
    s.Commit();
    EXPECT_EQ(Rows("SELECT NUM FROM PEDIDO WHERE VALOR = 2 ORDER BY NUM"), "20; 21");
}

// SYSDATE is the clock's when each statement runs, also inside a transaction that wrote, and a
// rollback does not take the clock back.
TEST_P(EngineTransactions, SysdateFollowsTheClockInsideATransaction) {
    core::ScopedClock clock(core::DateTime(kJan2024 + 0.25));
    Session& s = engine->Main();
    s.StartTransaction();
    s.Execute("UPDATE PEDIDO SET VALOR = 5 WHERE NUM = 10");
    EXPECT_EQ(RenderRows(s.Execute("SELECT SYSDATE - DATE '2024-01-01' FROM DUAL").rows), "0.25");
    core::Clock::Advance(0.25);
    EXPECT_EQ(RenderRows(s.Execute("SELECT SYSDATE - DATE '2024-01-01' FROM DUAL").rows), "0.5");
    s.Rollback();
    core::Clock::Advance(0.25);
    EXPECT_EQ(Rows("SELECT SYSDATE - DATE '2024-01-01', VALOR FROM PEDIDO WHERE NUM = 10"), "0.75|1");
}

// SYSDATE is this computer's wall clock, whatever zone the database server keeps.
TEST_P(EngineTransactions, SysdateIsTheLocalTimeOfThisComputer) {
    const char* before = std::getenv("TZ");
    const std::string kept = before ? before : "";
    for (const char* zone : {"Asia/Tokyo", "America/Sao_Paulo", "Pacific/Kiritimati", "UTC"}) {
        SCOPED_TRACE(zone);
        setenv("TZ", zone, 1);
        tzset();
        auto s = engine->Another();
        const double sysdate = s->Execute("SELECT SYSDATE FROM DUAL").rows.at(0).at(0).AsDateTime().Value();
        // within a minute: an hour's difference is the fault
        EXPECT_NEAR(sysdate, core::Clock::Now().Value(), 1.0 / 1440);
    }
    if (before) setenv("TZ", kept.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

// A statement whose server routines take their time ends, each called once: on PostgreSQL, where
// the server computes them between runs of the statement, a run a second later must not meet them
// again with a new SYSDATE.
TEST_P(EngineTransactions, AStatementWithSlowRoutinesSeesOneSysdate) {
    int calls = 0;
    Routine r;
    r.name = "DIALETO.PKG_T.DEMORA";
    r.params = {RoutineParam{"P_DATA", false, false, core::Variant()}};
    r.body = [&calls](CallContext& c) {
        ++calls;
        // until the clock's next second
        const auto now = std::chrono::system_clock::now();
        std::this_thread::sleep_until(std::chrono::ceil<std::chrono::seconds>(now + std::chrono::milliseconds(1)));
        return c.args[0];
    };
    engine->GetServer().GetCatalog().Register(std::move(r));
    try {
        const auto rows = engine->Main().Execute("SELECT DIALETO.PKG_T.DEMORA(SYSDATE) FROM DUAL").rows;
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_FALSE(rows[0][0].IsNull());
    } catch (const core::DatabaseError& e) {
        ADD_FAILURE() << e.what();
    }
    EXPECT_EQ(calls, 1);
}

// A date a routine returns, less SYSDATE, is a number of days, rounded or truncated as any
// number: whether the routine declares its result a date or leaves it to its values.
TEST_P(EngineTransactions, ADateARoutineReturnsLessSysdateIsANumberOfDays) {
    for (const db::FieldType declared : {db::FieldType::DateTime, db::FieldType::Unknown}) {
        Routine r;
        r.name = declared == db::FieldType::DateTime ? "DIALETO.PKG_T.DATA_DAQUI_A" : "DIALETO.PKG_T.DAQUI_A";
        r.params = {RoutineParam{"P_DIAS", false, false, core::Variant()}};
        r.resultType = declared;
        r.body = [](CallContext& c) { return core::Variant(core::Clock::Now() + c.args[0].AsFloat()); };
        const std::string f = r.name;
        engine->GetServer().GetCatalog().Register(std::move(r));
        const std::pair<std::string, const char*> cases[] = {
            {"SELECT ROUND(" + f + "(3) - SYSDATE) FROM DUAL", "3"},
            {"SELECT ROUND(" + f + "(2.5) - SYSDATE, 1) FROM DUAL", "2.5"},
            {"SELECT TRUNC(" + f + "(2.75) - SYSDATE) FROM DUAL", "2"},
            {"SELECT ROUND(SYSDATE - " + f + "(-4)) FROM DUAL", "4"},
        };
        for (const auto& [sql, expected] : cases) {
            SCOPED_TRACE(sql);
            try {
                EXPECT_EQ(Rows(sql), expected);
            } catch (const core::DatabaseError& e) {
                ADD_FAILURE() << e.what();
            }
        }
    }
}

TEST_P(EngineTransactions, RollbackTakesBackTheTransaction) {
    Session& s = engine->Main();
    s.StartTransaction();
    s.Execute("INSERT INTO PEDIDO (NUM, VALOR) VALUES (20, 2)");
    s.Execute("UPDATE PEDIDO SET VALOR = 5 WHERE NUM = 10");
    s.Rollback();
    EXPECT_EQ(Rows("SELECT NUM, VALOR FROM PEDIDO ORDER BY NUM"), "10|1; 11|1");
}

TEST_P(EngineTransactions, OtherSessionSeesOnlyCommittedWork) {
    Session& a = engine->Main();
    auto b = engine->Another();
    a.StartTransaction();
    a.Execute("UPDATE PEDIDO SET VALOR = 7 WHERE NUM = 10");
    EXPECT_EQ(RenderRows(b->Execute("SELECT VALOR FROM PEDIDO WHERE NUM = 10").rows), "1");
    a.Commit();
    EXPECT_EQ(RenderRows(b->Execute("SELECT VALOR FROM PEDIDO WHERE NUM = 10").rows), "7");
}

TEST_P(EngineTransactions, TemporaryTableRowsBelongToTheSession) {
    engine->Run("CREATE GLOBAL TEMPORARY TABLE TMP_TX (K NUMBER) ON COMMIT DELETE ROWS", {});
    engine->Run("CREATE GLOBAL TEMPORARY TABLE TMP_SESSION (K NUMBER) ON COMMIT PRESERVE ROWS", {});
    Session& a = engine->Main();
    auto b = engine->Another();
    auto count = [](Session& s, const std::string& table) {
        return RenderRows(s.Execute("SELECT COUNT(*) FROM " + table).rows);
    };
    a.StartTransaction();
    a.Execute("INSERT INTO TMP_TX (K) VALUES (1)");
    a.Execute("INSERT INTO TMP_SESSION (K) VALUES (1)");
    EXPECT_EQ(count(a, "TMP_TX"), "1");
    a.Commit();
    b->Execute("INSERT INTO TMP_SESSION (K) VALUES (2)");
    EXPECT_EQ(count(a, "TMP_TX"), "0");
    EXPECT_EQ(RenderRows(a.Execute("SELECT K FROM TMP_SESSION").rows), "1");
    EXPECT_EQ(RenderRows(b->Execute("SELECT K FROM TMP_SESSION").rows), "2");
}

// A session closed in the middle of its work leaves nothing to the sessions opened after it: its
// transaction is gone, its temporary rows and its locks with it.
TEST_P(EngineTransactions, ClosedSessionLeavesNothingToTheNextOne) {
    engine->Run("CREATE GLOBAL TEMPORARY TABLE TMP_SESSION (K NUMBER) ON COMMIT PRESERVE ROWS", {});
    {
        auto closing = engine->Another();
        closing->Execute("INSERT INTO TMP_SESSION (K) VALUES (1)");
        closing->StartTransaction();
        closing->Execute("UPDATE PEDIDO SET VALOR = 9 WHERE NUM = 10");
        closing->Execute("SELECT VALOR FROM PEDIDO WHERE NUM = 11 FOR UPDATE");
    }
    for (int i = 0; i < 2; ++i) {
        auto next = engine->Another();
        EXPECT_EQ(RenderRows(next->Execute("SELECT COUNT(*) FROM TMP_SESSION").rows), "0");
        EXPECT_EQ(RenderRows(next->Execute("SELECT NUM, VALOR FROM PEDIDO ORDER BY NUM").rows), "10|1; 11|1");
        next->StartTransaction();
        EXPECT_EQ(Code(*next, "SELECT VALOR FROM PEDIDO WHERE NUM = 11 FOR UPDATE NOWAIT"), 0) << "no lock left";
        next->Execute("INSERT INTO TMP_SESSION (K) VALUES (2)");
        next->Commit();
    }
}

// Sessions hand their connection on: a temporary table made again with other columns after a
// session used it is the new table for the next session, without the old rows.
TEST_P(EngineTransactions, TemporaryTableMadeAgainReachesTheNextSession) {
    engine->Run("CREATE GLOBAL TEMPORARY TABLE TMP_FORMA (K NUMBER) ON COMMIT PRESERVE ROWS", {});
    {
        auto first = engine->Another();
        first->Execute("INSERT INTO TMP_FORMA (K) VALUES (1)");
    }
    engine->Run("DROP TABLE TMP_FORMA", {});
    engine->Run("CREATE GLOBAL TEMPORARY TABLE TMP_FORMA (K VARCHAR2(10), W NUMBER) ON COMMIT PRESERVE ROWS", {});
    auto next = engine->Another();
    EXPECT_EQ(RenderRows(next->Execute("SELECT COUNT(*) FROM TMP_FORMA").rows), "0");
    next->Execute("INSERT INTO TMP_FORMA (K, W) VALUES ('a', 2)");
    EXPECT_EQ(RenderRows(next->Execute("SELECT K, W FROM TMP_FORMA").rows), "a|2");
}

// A session's copies of the temporary tables follow each schema change of another session that
// reaches them, whatever was made in between.
TEST_P(EngineTransactions, TemporaryTablesFollowLaterSchemaChanges) {
    engine->Run("CREATE GLOBAL TEMPORARY TABLE TMP_SEGUE (K NUMBER) ON COMMIT PRESERVE ROWS", {});
    Session& a = engine->Main();
    a.Execute("INSERT INTO TMP_SEGUE (K) VALUES (1)");
    auto b = engine->Another();
    struct Step {
        const char* ddl;
        const char* query;  // in session a, after the change
        const char* rows;
        int code;
    };
    const Step steps[] = {
        {"CREATE TABLE OUTRA (X NUMBER)", "SELECT K FROM TMP_SEGUE", "1", 0},
        {"CREATE INDEX OUTRA_X ON OUTRA (X)", "SELECT K FROM TMP_SEGUE", "1", 0},
        {"ALTER TABLE TMP_SEGUE ADD (W VARCHAR2(5) DEFAULT 'w')", "SELECT K, W FROM TMP_SEGUE", "1|w", 0},
        {"CREATE GLOBAL TEMPORARY TABLE TMP_NOVA (Z NUMBER) ON COMMIT PRESERVE ROWS", "SELECT COUNT(*) FROM TMP_NOVA", "0", 0},
        {"CREATE VIEW V_OUTRA AS SELECT X FROM OUTRA", "SELECT K, W FROM TMP_SEGUE", "1|w", 0},
        {"DROP TABLE TMP_NOVA", "SELECT COUNT(*) FROM TMP_NOVA", "", 942},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.ddl);
        b->Execute(step.ddl);
        if (step.code) {
            EXPECT_EQ(Code(a, step.query), step.code);
        } else {
            EXPECT_EQ(RenderRows(a.Execute(step.query).rows), step.rows);
        }
    }
}

TEST_P(EngineTransactions, RefusedMandatoryColumnIsNotAdded) {
    Session& s = engine->Main();
    EXPECT_EQ(Code(s, "ALTER TABLE PEDIDO ADD OBS NUMBER NOT NULL"), 1758);
    EXPECT_EQ(Code(s, "SELECT OBS FROM PEDIDO"), 904);
    EXPECT_EQ(Rows("SELECT NUM, VALOR FROM PEDIDO ORDER BY NUM"), "10|1; 11|1");
}

std::string Joined(int n, const std::function<std::string(int)>& piece, const std::string& sep) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? sep : "") + piece(i);
    return out;
}

// Conditions as long and deep as generated filters make them: Oracle takes them.
TEST_P(EngineTransactions, LongAndDeepConditionsRun) {
    auto nested = [](int n, const std::string& open, const std::string& inner, const std::string& close) {
        std::string out;
        for (int i = 0; i < n; ++i) out += open;
        out += inner;
        for (int i = 0; i < n; ++i) out += close;
        return out;
    };
    auto repeat = [](int n, const std::string& piece) { return Joined(n, [&](int) { return piece; }, ""); };
    const std::string count = "SELECT COUNT(*) FROM PEDIDO WHERE ";
    const struct {
        const char* name;
        std::string sql;
        const char* rows;
    } cases[] = {
        {"ThousandOrs", count + Joined(1000, [](int i) { return fmt::format("NUM = {}", i); }, " OR "), "2"},
        {"ThousandOrsOfBinds", count + Joined(1000, [](int i) { return fmt::format("NUM = :B{}", i % 3); }, " OR "), "1"},
        {"ThousandAnds", count + Joined(1000, [](int i) { return fmt::format("NUM <> {}", i + 12); }, " AND "), "2"},
        {"ThousandOrsOfAnds",
         count + Joined(1000, [](int i) { return fmt::format("(NUM = {} AND VALOR = 1)", i); }, " OR "), "2"},
        {"ThousandOrsInParentheses",
         count + "(" + Joined(1000, [](int i) { return fmt::format("NUM = {}", 2 * i + 1); }, " OR ") + ")", "1"},
        {"ThousandValuesInAList",
         count + "NUM IN (" + Joined(1000, [](int i) { return std::to_string(i); }, ", ") + ")", "2"},
        {"HundredNestedCases",
         "SELECT " + nested(100, "CASE WHEN NUM > 0 THEN ", "NUM", " END") + " FROM PEDIDO WHERE NUM = 10", "10"},
        {"HundredNestedCasesInElse",
         "SELECT " + nested(100, "CASE WHEN NUM < 0 THEN 0 ELSE ", "NUM", " END") + " FROM PEDIDO WHERE NUM = 11",
         "11"},
        {"HundredNestedCasesInConditions",
         "SELECT " + nested(100, "CASE WHEN NUM > 0 THEN CASE WHEN VALOR = 1 THEN ", "NUM", " END ELSE 0 END") +
             " FROM PEDIDO WHERE NUM = 10",
         "10"},
        {"NestedCaseWithoutElseGivesNull",
         "SELECT NVL(CASE WHEN NUM > 0 THEN CASE WHEN NUM > 10 THEN 1 END WHEN NUM = 10 THEN 2 ELSE 3 END, -1) "
         "FROM PEDIDO WHERE NUM = 10",
         "-1"},
        {"NestedCaseElseOfThen",
         "SELECT CASE WHEN NUM > 0 THEN CASE WHEN NUM > 10 THEN 1 ELSE 4 END WHEN NUM = 10 THEN 2 ELSE 3 END "
         "FROM PEDIDO WHERE NUM = 10",
         "4"},
        {"NestedCaseInElse",
         "SELECT NUM, CASE WHEN NUM > 10 THEN 1 ELSE CASE WHEN NUM = 10 THEN 2 END END FROM PEDIDO ORDER BY NUM",
         "10|2; 11|1"},
        {"HundredNestedDecodesInDefault",
         "SELECT " + nested(100, "DECODE(NUM, 0, -1, ", "NUM", ")") + " FROM PEDIDO WHERE NUM = 11", "11"},
        {"HundredNestedDecodesTheDeepestMatches",
         "SELECT " + Joined(100, [](int i) { return fmt::format("DECODE(NUM, {}, '{}', ", i + 12, i); }, "") +
             "DECODE(NUM, 10, 'dez')" + repeat(100, ")") + " FROM PEDIDO WHERE NUM = 10",
         "dez"},
        {"NestedDecodeOfAnotherTypeConvertsItsResults",
         "SELECT DECODE(NUM, 10, 'dez', DECODE(NUM, 11, 7, 0)) || '|' FROM PEDIDO ORDER BY NUM", "dez|; 7|"},
        // each level compares the one below with three values: written out three times a level
        {"TwelveDecodesNestedInTheFirstArgument",
         "SELECT " + nested(12, "DECODE(", "NUM", ", 10, 10, 11, 11, 12, 12, -1)") + " FROM PEDIDO ORDER BY NUM",
         "10; 11"},
        {"DecodeOfADecodeMatchesANullAndComparesAsTheFirstSearchValue",
         "SELECT DECODE(DECODE(NUM, 10, NULL, 'x'), 'x', 1, NULL, 2, 3) || '|' || "
         "DECODE(DECODE(NUM, 10, '10', '11.0'), 10, 'a', 11, 'b') FROM PEDIDO ORDER BY NUM",
         "2|a; 1|b"},
        {"NestedDecodeWithoutDefaultGivesNull",
         "SELECT NVL(DECODE(NUM, 10, 1, DECODE(NUM, 12, 2)), -1) FROM PEDIDO ORDER BY NUM", "1; -1"},
        {"HundredNots", count + repeat(100, "NOT ") + "NUM = 10", "1"},
        {"HundredAndOneNots", count + repeat(101, "NOT ") + "NUM = 10", "1"},
        {"HundredNotsInParentheses", count + nested(100, "NOT (", "NUM = 11", ")"), "1"},
        {"HundredNestedOrs", count + nested(100, "(NUM = 0 OR ", "NUM = 11", ")"), "1"},
    };
    BindList binds{{"B0", core::Variant(int64_t{10})}, {"B1", core::Variant(int64_t{0})}, {"B2", core::Variant(int64_t{2})}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            EXPECT_EQ(RenderRows(engine->Main().Execute(c.sql, binds).rows), c.rows);
        } catch (const core::DatabaseError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// A change to a global temporary table's columns, made while two sessions hold rows in it.
struct TemporaryAlterCase {
    const char* name;
    const char* alter;   // {t}: the table
    const char* insert;  // run by each session after the change, :K its key
    const char* select;
    const char* rowsA;   // the session that changed it (key 1 before, 3 after)
    const char* rowsB;   // one that held rows before (2, then 4)
    const char* rowsC;   // one opened after the change (5)
    int error = 0;       // the ORA code the change is refused with instead
};

const TemporaryAlterCase kTemporaryAlters[] = {
    {"AddColumnList", "ALTER TABLE {t} ADD (NOTA VARCHAR2(10))", "INSERT INTO {t} (K, NOTA) VALUES (:K, 'n' || :K)",
     "SELECT K, NOTA FROM {t} ORDER BY K", "1|NULL; 3|n3", "2|NULL; 4|n4", "5|n5"},
    {"AddTwoColumns", "ALTER TABLE {t} ADD (A NUMBER, B VARCHAR2(5))", "INSERT INTO {t} (K, A, B) VALUES (:K, :K * 10, 'b')",
     "SELECT K, A, B FROM {t} ORDER BY K", "1|NULL|NULL; 3|30|b", "2|NULL|NULL; 4|40|b", "5|50|b"},
    {"AddOneColumnBare", "ALTER TABLE {t} ADD NOTA VARCHAR2(10)", "INSERT INTO {t} (K, NOTA) VALUES (:K, 'x')",
     "SELECT K, NOTA FROM {t} ORDER BY K", "1|NULL; 3|x", "2|NULL; 4|x", "5|x"},
    {"AddedColumnKeepsItsScale", "ALTER TABLE {t} ADD (PRECO NUMBER(8,2))",
     "INSERT INTO {t} (K, PRECO) VALUES (:K, :K + 0.1234)", "SELECT K, PRECO FROM {t} ORDER BY K", "1|NULL; 3|3.12",
     "2|NULL; 4|4.12", "5|5.12"},
    {"AddedDefaultFillsRowsThere", "ALTER TABLE {t} ADD (QTD NUMBER DEFAULT 7)", "INSERT INTO {t} (K) VALUES (:K)",
     "SELECT K, QTD FROM {t} ORDER BY K", "1|7; 3|7", "2|7; 4|7", "5|7"},
    {"DropColumnRefused", "ALTER TABLE {t} DROP COLUMN V", "", "", "", "", "", 14451},
    {"ModifyRefused", "ALTER TABLE {t} MODIFY (V NUMBER(3))", "", "", "", "", "", 14451},
    {"RenameColumnRefused", "ALTER TABLE {t} RENAME COLUMN V TO W", "", "", "", "", "", 14451},
    {"RenameTableRefused", "ALTER TABLE {t} RENAME TO {t}_NOVA", "", "", "", "", "", 14451},
    {"AddKeyRefused", "ALTER TABLE {t} ADD CONSTRAINT PK_{t} PRIMARY KEY (K)", "", "", "", "", "", 14451},
    {"AddUniqueColumnRefused", "ALTER TABLE {t} ADD (CODIGO NUMBER UNIQUE)", "", "", "", "", "", 14451},
};

TEST_P(EngineTransactions, TemporaryTableChangeReachesEverySession) {
    Session& a = engine->Main();
    for (size_t i = 0; i < std::size(kTemporaryAlters); ++i) {
        const TemporaryAlterCase& c = kTemporaryAlters[i];
        SCOPED_TRACE(c.name);
        const std::string table = fmt::format("TMP_ALT{}", i);
        auto sql = [&](const char* text) { return fmt::format(fmt::runtime(text), fmt::arg("t", table)); };
        auto rows = [&](Session& s, const char* text) { return RenderRows(s.Execute(sql(text)).rows); };
        auto insert = [&](Session& s, int64_t k) {
            BindList binds{{"K", core::Variant(k)}};
            s.Execute(sql(c.insert), binds);
        };
        try {
            a.Execute(sql("CREATE GLOBAL TEMPORARY TABLE {t} (K NUMBER, V NUMBER) ON COMMIT PRESERVE ROWS"));
            auto b = engine->Another();
            a.Execute(sql("INSERT INTO {t} (K, V) VALUES (1, 1)"));
            b->Execute(sql("INSERT INTO {t} (K, V) VALUES (2, 2)"));
            const int code = Code(a, sql(c.alter));
            EXPECT_EQ(code, c.error);
            if (code != 0) {
                // refused: the table and the rows of both sessions stay as they were
                EXPECT_EQ(rows(a, "SELECT K, V FROM {t}"), "1|1");
                EXPECT_EQ(rows(*b, "SELECT K, V FROM {t}"), "2|2");
                continue;
            }
            insert(a, 3);
            insert(*b, 4);
            auto fresh = engine->Another();
            insert(*fresh, 5);
            EXPECT_EQ(rows(a, c.select), c.rowsA);
            EXPECT_EQ(rows(*b, c.select), c.rowsB);
            EXPECT_EQ(rows(*fresh, c.select), c.rowsC);
        } catch (const core::DatabaseError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// What a session of another user may reach of the schema: only what was granted, and nothing
// about what it may not see.
TEST_P(EngineTransactions, AnotherUserReachesOnlyWhatWasGranted) {
    engine->Run("CREATE SEQUENCE SQ_PEDIDO START WITH 100", {});
    engine->Run("CREATE TABLE SEGREDO (K NUMBER)", {});
    engine->Run("GRANT SELECT ON PEDIDO TO PUBLIC", {});
    engine->GetServer().SetAdministrator("ADMIN_DIALETO");
    auto other = engine->GetServer().OpenSession("OUTRO", 77);
    const std::string owner = engine->Main().UserName();
    struct Probe {
        std::string sql;
        int code;
    };
    auto probe = [&](const std::vector<Probe>& probes) {
        for (const auto& p : probes) EXPECT_EQ(Code(*other, p.sql), p.code) << p.sql;
    };
    probe({
        {"SELECT COUNT(*) FROM PEDIDO", 0},
        {"SELECT NADA FROM PEDIDO", 904},
        {"SELECT SQ_PEDIDO.NEXTVAL FROM DUAL", 2289},
        {"SELECT " + owner + ".SQ_PEDIDO.NEXTVAL FROM DUAL", 2289},
        {"INSERT INTO PEDIDO (NUM, VALOR) VALUES (" + owner + ".SQ_PEDIDO.NEXTVAL, 1)", 1031},
        // a table it may not see tells nothing of its columns
        {"SELECT NADA FROM SEGREDO", 942},
        {"SELECT K FROM SEGREDO", 942},
        {"UPDATE SEGREDO SET NADA = 1", 942},
        {"DELETE FROM SEGREDO WHERE NADA = 1", 942},
        {"INSERT INTO SEGREDO (NADA) VALUES (1)", 942},
        {"SELECT P.NUM FROM PEDIDO P, SEGREDO S WHERE S.NADA = P.NUM", 942},
        {"BEGIN UPDATE SEGREDO SET NADA = 1; END;", 942},
        {"DECLARE X NUMBER; BEGIN SELECT NADA INTO X FROM SEGREDO; END;", 942},
        {"SELECT (SELECT NADA FROM SEGREDO) FROM DUAL", 942},
        {"SELECT NUM FROM PEDIDO WHERE NUM IN (SELECT NADA FROM SEGREDO)", 942},
        {"SELECT NADA FROM (SELECT * FROM SEGREDO)", 942},
        {"UPDATE SEGREDO SET K = NADA", 942},
        {"SELECT S.NADA FROM SEGREDO S", 942},
        {"SELECT NADA, COUNT(*) FROM SEGREDO GROUP BY NADA", 942},
        {"SELECT K FROM SEGREDO ORDER BY NADA", 942},
        {"SELECT NADA FROM PEDIDO, SEGREDO", 942},
        {"SELECT NUM FROM PEDIDO JOIN SEGREDO ON NADA = NUM", 942},
        {"SELECT NUM FROM PEDIDO UNION SELECT NADA FROM SEGREDO", 942},
        {"SELECT NADA FROM SEGREDO FOR UPDATE", 942},
        {"WITH W AS (SELECT NADA FROM SEGREDO) SELECT * FROM W", 942},
        {"SELECT COUNT(*) FROM SEGREDO WHERE NADA = 1", 942},
        {"SELECT SEGREDO.NADA FROM SEGREDO", 942},
        {"SELECT NADA FROM " + owner + ".SEGREDO", 942},
        {"SELECT ROWID, NADA FROM SEGREDO", 942},
        {"SELECT NUM FROM PEDIDO WHERE EXISTS (SELECT 1 FROM SEGREDO WHERE NADA = NUM)", 942},
        {"SELECT NUM FROM PEDIDO P WHERE (SELECT MAX(NADA) FROM SEGREDO) > P.NUM", 942},
    });
    engine->Run("GRANT SELECT ON SQ_PEDIDO TO PUBLIC", {});
    probe({{"SELECT SQ_PEDIDO.NEXTVAL FROM DUAL", 0}, {"SELECT " + owner + ".SQ_PEDIDO.CURRVAL FROM DUAL", 0}});
    // the owner's work goes on
    EXPECT_EQ(Rows("SELECT SQ_PEDIDO.NEXTVAL FROM DUAL"), "101");
}

INSTANTIATE_TEST_SUITE_P(Engines, EngineTransactions, ::testing::ValuesIn(std::vector<StorageEngine>{
                                                          StorageEngine::Sqlite,
#ifdef ORVEX_PG_CONNINFO
                                                          StorageEngine::Postgres,
#endif
                                                      }),
                         [](const ::testing::TestParamInfo<StorageEngine>& info) {
                             return std::string(info.param == StorageEngine::Sqlite ? "Sqlite" : "Postgres");
                         });

#ifdef ORVEX_PG_CONNINFO
// PostgreSQL locks rows, not the database: clerks writing different rows never wait.
using EnginePostgresLocks = EngineTransactions;

TEST_P(EnginePostgresLocks, WritersOfDifferentRowsDoNotWait) {
    Session& a = engine->Main();
    auto b = engine->Another();
    a.StartTransaction();
    b->StartTransaction();
    a.Execute("UPDATE PEDIDO SET VALOR = 2 WHERE NUM = 10");
    EXPECT_EQ(Code(*b, "UPDATE PEDIDO SET VALOR = 3 WHERE NUM = 11"), 0);
    a.Commit();
    b->Commit();
    EXPECT_EQ(Rows("SELECT NUM, VALOR FROM PEDIDO ORDER BY NUM"), "10|2; 11|3");
}

TEST_P(EnginePostgresLocks, SameRowWaitsThenFailsAndNowaitFailsAtOnce) {
    Session& a = engine->Main();
    auto b = engine->Another();
    a.StartTransaction();
    b->StartTransaction();
    a.Execute("UPDATE PEDIDO SET VALOR = 2 WHERE NUM = 10");
    EXPECT_EQ(Code(*b, "SELECT NUM FROM PEDIDO WHERE NUM = 10 FOR UPDATE NOWAIT"), 54);
    EXPECT_EQ(Code(*b, "UPDATE PEDIDO SET VALOR = 3 WHERE NUM = 10"), 54);
    EXPECT_EQ(Code(*b, "LOCK TABLE PEDIDO IN EXCLUSIVE MODE NOWAIT"), 54);
    // the failures took back only themselves
    EXPECT_EQ(Code(*b, "UPDATE PEDIDO SET VALOR = 4 WHERE NUM = 11"), 0);
    a.Commit();
    b->Commit();
    EXPECT_EQ(Rows("SELECT NUM, VALOR FROM PEDIDO ORDER BY NUM"), "10|2; 11|4");
}

// A keyed row hook runs for the groups its statement wrote, taken from the statement itself: not
// for a group another session wrote meanwhile, as a read of the table before and after would.
TEST_P(EnginePostgresLocks, AKeyedRowHookRunsForTheGroupsItsStatementWroteOnly) {
    Session& a = engine->Main();
    auto b = engine->Another();
    const std::string schema = a.State().user;
    std::string grupos;
    Routine hook;
    hook.name = "DIALETO.PKG_T.GRUPO";
    hook.isFunction = false;
    hook.params = {RoutineParam{"P_GRUPO", false, false, {}}};
    hook.body = [&](CallContext& c) {
        if (&c.session == &a) grupos += c.args[0].AsString() + " ";
        return core::Variant();
    };
    Routine outra;
    outra.name = "DIALETO.PKG_T.OUTRA_ESCREVE";
    outra.params = {RoutineParam{"P_X", false, false, {}}};
    outra.body = [&](CallContext& c) {
        b->Execute("UPDATE PARCELA SET VALOR = VALOR + 1 WHERE GRUPO = 20");
        b->Commit();
        return c.args[0];
    };
    Catalog& catalog = engine->GetServer().GetCatalog();
    catalog.Register(hook);
    catalog.Register(outra);
    catalog.RegisterRowHook(schema + ".PARCELA", hook.name, "GRUPO");
    Rows("CREATE TABLE PARCELA (ID NUMBER(10), GRUPO NUMBER(10), VALOR NUMBER(15,2))");
    Rows("INSERT INTO PARCELA SELECT 1, 10, 5 FROM DUAL UNION ALL SELECT 2, 20, 5 FROM DUAL UNION ALL SELECT 3, 30, 5 FROM DUAL");
    struct Caso {
        const char* sql;
        const char* grupos;
    };
    const Caso casos[] = {
        {"UPDATE PARCELA SET VALOR = DIALETO.PKG_T.OUTRA_ESCREVE(VALOR + 1) WHERE ID = 1", "10 "},
        {"UPDATE PARCELA SET GRUPO = 40 WHERE ID = 3", "30 40 "},
        {"UPDATE PARCELA SET VALOR = VALOR WHERE ID = 1", ""},
        {"DELETE FROM PARCELA WHERE GRUPO = 40", "40 "},
    };
    for (const Caso& c : casos) {
        grupos.clear();
        Rows(c.sql);
        EXPECT_EQ(grupos, c.grupos) << c.sql;
    }
    EXPECT_EQ(Rows("SELECT ID, VALOR FROM PARCELA ORDER BY ID"), "1|6; 2|6");
}

INSTANTIATE_TEST_SUITE_P(Postgres, EnginePostgresLocks, ::testing::Values(StorageEngine::Postgres),
                         [](const ::testing::TestParamInfo<StorageEngine>&) { return std::string("Postgres"); });
#endif

std::vector<DialectParam> Params() {
    std::vector<DialectParam> out;
    for (size_t i = 0; i < Cases().size(); ++i) {
        out.push_back({StorageEngine::Sqlite, i});
#ifdef ORVEX_PG_CONNINFO
        out.push_back({StorageEngine::Postgres, i});
#endif
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Table, EngineDialect, ::testing::ValuesIn(Params()),
                         [](const ::testing::TestParamInfo<DialectParam>& info) {
                             return std::string(info.param.engine == StorageEngine::Sqlite ? "Sqlite_" : "Postgres_") +
                                    Cases()[info.param.index].name;
                         });

}  // namespace
}  // namespace db::engine
