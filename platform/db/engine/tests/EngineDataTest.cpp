// Tables, DML, column types, transactions, binds and server routines.
#include "platform/core/DateTime.h"
#include "platform/db/engine/tests/EngineFixture.h"

namespace db::engine::testing {
namespace {

class TableTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Run("CREATE TABLE ORVEX_PEC.ACERTO (ID_ACERTO NUMBER(10) NOT NULL, CODIGO NUMBER(4), VALOR NUMBER(15,2),\n"
            "  TAXA NUMBER, NOME VARCHAR2(40 BYTE) DEFAULT 'SEM NOME', SIGLA CHAR(2), DATA DATE DEFAULT SYSDATE,\n"
            "  OBS CLOB, FOTO BLOB, QTD INTEGER, PESO FLOAT, TEXTO LONG,\n"
            "  CONSTRAINT PK_ACERTO PRIMARY KEY (ID_ACERTO),\n"
            "  CONSTRAINT CK_ACERTO_SIGLA CHECK (SIGLA IN ('AA', 'BB'))) TABLESPACE USERS");
        Run("CREATE UNIQUE INDEX ORVEX_PEC.UK_ACERTO_CODIGO ON ORVEX_PEC.ACERTO (CODIGO)");
        Run("CREATE TABLE ORVEX_FIN.TITULO (ID NUMBER(9) PRIMARY KEY, ID_ACERTO NUMBER(10), VALOR NUMBER(15,2))");
    }
    void Insert(int id, const std::string& nome, int codigo, double valor, const std::string& data = "01/02/2024") {
        BindList b{{"ID", id}, {"NOME", nome}, {"COD", codigo}, {"VALOR", valor}, {"DATA", data}};
        Run("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, NOME, CODIGO, VALOR, DATA) VALUES (:ID, :NOME, :COD, :VALOR, :DATA)", b);
    }
    std::vector<std::string> Names(const ResultSet& rs) {
        std::vector<std::string> out;
        for (const auto& c : rs.columns) out.push_back(c.name);
        return out;
    }
    std::vector<int64_t> Ids(const std::string& sql) {
        std::vector<int64_t> out;
        for (const auto& r : Run(sql).rows) out.push_back(r[0].AsInteger());
        return out;
    }
};

TEST_F(TableTest, ColumnTypesAreReportedAsTheOracleDriverDid) {
    Insert(1, "A", 1, 1.5);
    ResultSet rs = Run("SELECT * FROM ORVEX_PEC.ACERTO");
    struct Expect {
        const char* name;
        FieldType type;
        int size;
    } expect[] = {{"ID_ACERTO", FieldType::Float, 0}, {"CODIGO", FieldType::Integer, 0}, {"VALOR", FieldType::Float, 0},
                  {"TAXA", FieldType::Float, 0},      {"NOME", FieldType::String, 40},   {"SIGLA", FieldType::String, 2},
                  {"DATA", FieldType::DateTime, 0},   {"OBS", FieldType::Memo, 0},       {"FOTO", FieldType::Blob, 0},
                  {"QTD", FieldType::Float, 0},       {"PESO", FieldType::Float, 0},     {"TEXTO", FieldType::Memo, 0}};
    ASSERT_EQ(rs.columns.size(), std::size(expect));
    for (size_t i = 0; i < rs.columns.size(); ++i) {
        EXPECT_EQ(rs.columns[i].name, expect[i].name);
        EXPECT_EQ(rs.columns[i].type, expect[i].type) << expect[i].name;
        if (expect[i].size) {
            EXPECT_EQ(rs.columns[i].size, expect[i].size) << expect[i].name;
        }
    }
    EXPECT_EQ(rs.columns[2].precision, 15);
    EXPECT_EQ(rs.columns[2].scale, 2);
    const auto& row = rs.rows.at(0);
    EXPECT_EQ(row[0].Type(), core::VarType::Double);
    EXPECT_EQ(row[1].Type(), core::VarType::Int64);
    EXPECT_EQ(row[4], core::Variant("A"));
    EXPECT_EQ(row[6].Type(), core::VarType::DateTime);
    EXPECT_EQ(row[6].DateRef(), core::DateTime::FromDate(2024, 2, 1));

    ResultSet ex = Run(
        "SELECT 'abc' X, TO_CHAR(CODIGO,'09') D, SYSDATE S, COUNT(*) C, NVL(MAX(CODIGO),0) N, MAX(DATA) M, "
        "SUBSTR(NOME,1,5) SB, NOME || SIGLA J, VALOR * 2 V2, TO_DATE(NULL) TD, TO_NUMBER(NULL) TN, '    ' BL "
        "FROM ORVEX_PEC.ACERTO");
    std::vector<std::pair<FieldType, int>> types = {
        {FieldType::String, 3}, {FieldType::String, 3}, {FieldType::DateTime, 0}, {FieldType::Float, 0},
        {FieldType::Integer, 0}, {FieldType::DateTime, 0}, {FieldType::String, 5}, {FieldType::String, 42},
        {FieldType::Float, 0}, {FieldType::DateTime, 0}, {FieldType::Float, 0}, {FieldType::String, 4}};
    ASSERT_EQ(ex.columns.size(), types.size());
    for (size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(ex.columns[i].type, types[i].first) << ex.columns[i].name;
        if (types[i].second) {
            EXPECT_EQ(ex.columns[i].size, types[i].second) << ex.columns[i].name;
        }
    }
    EXPECT_EQ(ex.rows[0][3], core::Variant(1.0));
    EXPECT_EQ(ex.rows[0][4], core::Variant(int64_t{1}));
}

TEST_F(TableTest, ResultColumnsAreUpperCasedInSelectOrderWithQuotedAliasesKept) {
    Insert(1, "A", 1, 1.5);
    ResultSet rs = Run("select nome, id_acerto \"Código\", valor*2, nvl(nome, 'x'), a.codigo cod, count(*) over () "
                       "from orvex_pec.acerto a");
    EXPECT_EQ(Names(rs), (std::vector<std::string>{"NOME", "Código", "VALOR*2", "NVL(NOME,'X')", "COD", "COUNT(*)OVER()"}));
    EXPECT_EQ(Names(Run("SELECT A.*, 1 FROM ORVEX_FIN.TITULO A")), (std::vector<std::string>{"ID", "ID_ACERTO", "VALOR", "1"}));
}

TEST_F(TableTest, RowidAndOrderByASelectName) {
    Insert(1, "B", 1, 10, "01/03/2024");
    Insert(2, "A", 2, 20, "01/01/2024");
    ResultSet rs = Run("SELECT ROWID, NOME FROM ORVEX_PEC.ACERTO WHERE NOME = 'A'");
    EXPECT_EQ(rs.columns[0].name, "ROWID");
    EXPECT_EQ(rs.columns[0].type, FieldType::String);
    const core::Variant rowid = rs.rows.at(0).at(0);
    EXPECT_EQ(Scalar("SELECT NOME FROM ORVEX_PEC.ACERTO WHERE ROWID = :R", {{"R", rowid}}), core::Variant("A"));
    // the select-list name DATA (text) orders, not the DATE column of the same name
    EXPECT_EQ(Ids("SELECT ID_ACERTO, TO_CHAR(DATA, 'MM/DD') DATA FROM ORVEX_PEC.ACERTO ORDER BY DATA DESC"),
              (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(Ids("SELECT ID_ACERTO, NOME AS X FROM ORVEX_PEC.ACERTO ORDER BY X"), (std::vector<int64_t>{2, 1}));
}

TEST_F(TableTest, EmptyTextIsNullInLiteralsAndBinds) {
    Run("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, NOME) VALUES (1, '')");
    Run("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, NOME) VALUES (2, :N)", {{"N", ""}});
    Run("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO) VALUES (3)");
    EXPECT_EQ(Ids("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO WHERE NOME IS NULL ORDER BY 1"), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(Scalar("SELECT NOME FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 3"), core::Variant("SEM NOME"));
}

TEST_F(TableTest, LikeIsCaseSensitive) {
    Insert(1, "ABCD", 1, 0);
    Insert(2, "abcd", 2, 0);
    Insert(3, "A_CD", 3, 0);
    EXPECT_EQ(Ids("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO WHERE NOME LIKE 'abc%'"), (std::vector<int64_t>{2}));
    EXPECT_EQ(Ids("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO WHERE NOME LIKE 'A\\_%' ESCAPE '\\'"), (std::vector<int64_t>{3}));
    EXPECT_EQ(Ids("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO WHERE NOME NOT LIKE 'A%' ORDER BY 1"), (std::vector<int64_t>{2}));
}

TEST_F(TableTest, TextWrittenIntoDateAndNumberColumnsIsConverted) {
    Run("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, DATA, VALOR, NOME) VALUES (1, '05/03/2024', '1,5', 12.25)");
    ResultSet rs = Run("SELECT DATA, VALOR, NOME FROM ORVEX_PEC.ACERTO");
    EXPECT_EQ(rs.rows[0][0], core::Variant(core::DateTime::FromDate(2024, 3, 5)));
    EXPECT_EQ(rs.rows[0][1], core::Variant(1.5));
    EXPECT_EQ(rs.rows[0][2], core::Variant("12,25"));
    Run("UPDATE ORVEX_PEC.ACERTO SET DATA = :D WHERE ID_ACERTO = 1", {{"D", "06/03/2024 10:00:00"}});
    EXPECT_EQ(Scalar("SELECT TO_CHAR(DATA,'DD/MM/YYYY HH24:MI') FROM ORVEX_PEC.ACERTO"), core::Variant("06/03/2024 10:00"));
    EXPECT_EQ(ErrorCode("UPDATE ORVEX_PEC.ACERTO SET DATA = 'xx/03/2024'"), 1858);
    EXPECT_EQ(ErrorCode("UPDATE ORVEX_PEC.ACERTO SET DATA = '31/02/2024'"), 1847);
    EXPECT_EQ(ErrorCode("UPDATE ORVEX_PEC.ACERTO SET VALOR = 'abc'"), 1722);
    // a text compared with a date column is read with the session's format
    EXPECT_EQ(Ids("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO WHERE DATA > '05/03/2024'"), (std::vector<int64_t>{1}));
    EXPECT_EQ(Ids("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = '1'"), (std::vector<int64_t>{1}));
}

TEST_F(TableTest, ConstraintViolationsUseOracleCodesAndNames) {
    Insert(1, "A", 1, 0);
    EXPECT_EQ(ErrorText("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, CODIGO) VALUES (1, 2)"),
              "ORA-00001: unique constraint (ORVEX_PEC.PK_ACERTO) violated");
    EXPECT_EQ(ErrorText("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, CODIGO) VALUES (2, 1)"),
              "ORA-00001: unique constraint (ORVEX_PEC.UK_ACERTO_CODIGO) violated");
    EXPECT_EQ(ErrorText("INSERT INTO ORVEX_PEC.ACERTO (CODIGO) VALUES (5)"),
              "ORA-01400: cannot insert NULL into (\"ORVEX_PEC\".\"ACERTO\".\"ID_ACERTO\")");
    EXPECT_EQ(ErrorText("UPDATE ORVEX_PEC.ACERTO SET ID_ACERTO = NULL"),
              "ORA-01407: cannot update (\"ORVEX_PEC\".\"ACERTO\".\"ID_ACERTO\") to NULL");
    EXPECT_EQ(ErrorText("UPDATE ORVEX_PEC.ACERTO SET SIGLA = 'ZZ'"), "ORA-02290: check constraint (ORVEX_PEC.CK_ACERTO_SIGLA) violated");
    EXPECT_EQ(ErrorCode("UPDATE ORVEX_PEC.ACERTO SET NOME = RPAD('x', 41, 'x')"), 12899);
    EXPECT_EQ(ErrorCode("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, NOPE) VALUES (9, 1)"), 904);
    EXPECT_EQ(ErrorCode("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, CODIGO) VALUES (9)"), 947);
    EXPECT_EQ(ErrorCode("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO) VALUES (9, 1)"), 913);
    EXPECT_EQ(ErrorCode("CREATE TABLE ORVEX_PEC.ACERTO (X NUMBER)"), 955);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO"), core::Variant(1.0));
}

TEST_F(TableTest, DmlForms) {
    Insert(1, "A", 1, 10);
    Insert(2, "B", 2, 20);
    Insert(3, "C", 3, 30);
    ResultSet up = Run("UPDATE ORVEX_PEC.ACERTO A SET A.VALOR = A.VALOR + 1, NOME = LOWER(NOME) WHERE A.ID_ACERTO > 1");
    EXPECT_EQ(up.rowsAffected, 2);
    EXPECT_FALSE(up.isQuery);
    EXPECT_EQ(Scalar("SELECT SUM(VALOR) FROM ORVEX_PEC.ACERTO"), core::Variant(62.0));
    Run("INSERT INTO ORVEX_FIN.TITULO (ID, ID_ACERTO, VALOR) SELECT ID_ACERTO + 100, ID_ACERTO, VALOR FROM ORVEX_PEC.ACERTO");
    Run("UPDATE ORVEX_FIN.TITULO T SET (VALOR, ID_ACERTO) = (SELECT A.VALOR * 2, A.ID_ACERTO FROM ORVEX_PEC.ACERTO A WHERE A.ID_ACERTO = T.ID_ACERTO)");
    EXPECT_EQ(Scalar("SELECT VALOR FROM ORVEX_FIN.TITULO WHERE ID = 102"), core::Variant(42.0));
    EXPECT_EQ(Run("DELETE ORVEX_PEC.ACERTO WHERE ID_ACERTO = 1").rowsAffected, 1);
    EXPECT_EQ(Run("DELETE FROM ORVEX_PEC.ACERTO X WHERE X.ID_ACERTO = 2").rowsAffected, 1);
    Run("TRUNCATE TABLE ORVEX_FIN.TITULO");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ORVEX_FIN.TITULO"), core::Variant(0.0));
    // unqualified names are found in the schemas in order
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ACERTO"), core::Variant(1.0));
}

TEST_F(TableTest, RownumIsTakenBeforeOrderBy) {
    for (int i = 1; i <= 5; ++i) Insert(i, std::string(1, static_cast<char>('A' + i)), i, i * 10);
    EXPECT_EQ(Ids("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO WHERE ROWNUM = 1"), (std::vector<int64_t>{1}));
    EXPECT_EQ(Ids("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO WHERE ROWNUM <= 3 ORDER BY ID_ACERTO DESC"),
              (std::vector<int64_t>{3, 2, 1}));
    EXPECT_EQ(Ids("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO WHERE VALOR > 10 AND ROWNUM < 3"), (std::vector<int64_t>{2, 3}));
    EXPECT_EQ(Ids("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO WHERE ROWNUM = 2"), (std::vector<int64_t>{}));
    EXPECT_EQ(Run("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO WHERE ROWNUM <= :N", {{"N", "2"}}).rows.size(), 2u);
    ResultSet numbered = Run("SELECT ROWNUM ITEM, NOME FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO > 2 ORDER BY NOME DESC");
    ASSERT_EQ(numbered.rows.size(), 3u);
    EXPECT_EQ(numbered.rows[0][0].AsInteger(), 3);
    EXPECT_EQ(numbered.rows[0][1], core::Variant("F"));
    EXPECT_EQ(numbered.rows[2][0].AsInteger(), 1);
    // top-N over an ordered inline view
    EXPECT_EQ(Ids("SELECT ID_ACERTO FROM (SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO ORDER BY VALOR DESC) WHERE ROWNUM <= 2"),
              (std::vector<int64_t>{5, 4}));
    EXPECT_EQ(Ids("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = (SELECT MAX(ID_ACERTO) FROM ORVEX_PEC.ACERTO WHERE ROWNUM = 1)"),
              (std::vector<int64_t>{1}));
}

TEST_F(TableTest, OuterJoinMarkersBecomeLeftJoins) {
    Insert(1, "A", 1, 10);
    Insert(2, "B", 2, 20);
    Run("INSERT INTO ORVEX_FIN.TITULO VALUES (10, 1, 5)");
    Run("INSERT INTO ORVEX_FIN.TITULO VALUES (11, 1, 7)");
    ResultSet rs = Run(
        "SELECT A.ID_ACERTO, T.ID FROM ORVEX_PEC.ACERTO A, ORVEX_FIN.TITULO T "
        "WHERE A.ID_ACERTO = T.ID_ACERTO (+) ORDER BY A.ID_ACERTO, T.ID");
    ASSERT_EQ(rs.rows.size(), 3u);
    EXPECT_TRUE(rs.rows[2][1].IsNull());
    // a constant condition on the outer table stays in its join
    ResultSet filtered = Run(
        "SELECT A.ID_ACERTO, T.ID FROM ORVEX_FIN.TITULO T, ORVEX_PEC.ACERTO A "
        "WHERE T.ID_ACERTO(+) = A.ID_ACERTO AND T.VALOR(+) > 6 ORDER BY 1");
    ASSERT_EQ(filtered.rows.size(), 2u);
    EXPECT_EQ(filtered.rows[0][1].AsInteger(), 11);
    EXPECT_TRUE(filtered.rows[1][1].IsNull());
    // chains: C depends on B which is outer to A
    ResultSet chain = Run(
        "SELECT A.ID_ACERTO, T.ID, X.NOME FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO X, ORVEX_FIN.TITULO T "
        "WHERE X.ID_ACERTO(+) = T.ID - 9 AND T.ID_ACERTO(+) = A.ID_ACERTO AND A.ID_ACERTO = 1 ORDER BY 2");
    ASSERT_EQ(chain.rows.size(), 2u);
    EXPECT_EQ(chain.rows[0][2], core::Variant("A"));
    EXPECT_EQ(chain.rows[1][2], core::Variant("B"));
}

TEST_F(TableTest, SetOperatorsAndSubqueries) {
    Insert(1, "A", 1, 10);
    Insert(2, "B", 2, 20);
    Run("INSERT INTO ORVEX_FIN.TITULO VALUES (10, 1, 5)");
    EXPECT_EQ(Ids("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO MINUS SELECT ID_ACERTO FROM ORVEX_FIN.TITULO"), (std::vector<int64_t>{2}));
    EXPECT_EQ(Ids("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO UNION SELECT ID FROM ORVEX_FIN.TITULO ORDER BY 1 DESC"),
              (std::vector<int64_t>{10, 2, 1}));
    EXPECT_EQ(Ids("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO A WHERE EXISTS (SELECT 1 FROM ORVEX_FIN.TITULO T WHERE T.ID_ACERTO = A.ID_ACERTO)"),
              (std::vector<int64_t>{1}));
    EXPECT_EQ(Ids("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO NOT IN (SELECT ID_ACERTO FROM ORVEX_FIN.TITULO)"),
              (std::vector<int64_t>{2}));
    EXPECT_EQ(Ids("WITH W AS (SELECT ID_ACERTO K FROM ORVEX_PEC.ACERTO WHERE VALOR > 15) SELECT K FROM W"), (std::vector<int64_t>{2}));
    ResultSet agg = Run("SELECT CODIGO, SUM(VALOR) OVER () TOTAL, ROW_NUMBER() OVER (ORDER BY VALOR DESC) RN "
                        "FROM ORVEX_PEC.ACERTO ORDER BY CODIGO");
    EXPECT_EQ(agg.rows[0][1], core::Variant(30.0));
    EXPECT_EQ(agg.rows[0][2].AsInteger(), 2);
    ResultSet grouped = Run("SELECT DECODE(CODIGO, 1, 'UM', 'OUTRO') G, COUNT(*) N FROM ORVEX_PEC.ACERTO "
                            "GROUP BY DECODE(CODIGO, 1, 'UM', 'OUTRO') HAVING COUNT(*) > 0 ORDER BY G");
    ASSERT_EQ(grouped.rows.size(), 2u);
    EXPECT_EQ(grouped.rows[0][0], core::Variant("OUTRO"));
    EXPECT_EQ(Scalar("SELECT LISTAGG(NOME, ',') WITHIN GROUP (ORDER BY NOME) FROM ORVEX_PEC.ACERTO").AsString().size(), 3u);
}

TEST_F(TableTest, CorrelatedAndNestedQueries) {
    Insert(1, "A", 1, 10);
    Insert(2, "B", 2, 20);
    Run("INSERT INTO ORVEX_FIN.TITULO VALUES (10, 1, 5)");
    Run("INSERT INTO ORVEX_FIN.TITULO VALUES (11, 1, 7)");
    ResultSet rs = Run(
        "SELECT /*PRG# 3321*/ A.ID_ACERTO \"Código\",\n"
        "       (SELECT MAX(T.VALOR) FROM ORVEX_FIN.TITULO T WHERE T.ID_ACERTO = A.ID_ACERTO) MAIOR,\n"
        "       CASE WHEN EXISTS (SELECT 1 FROM ORVEX_FIN.TITULO T WHERE T.ID_ACERTO = A.ID_ACERTO) THEN 'S' ELSE 'N' END TEM\n"
        "  FROM ORVEX_PEC.ACERTO A\n"
        " WHERE 1 = 1\n"
        "   /* Clausula WHERE */\n"
        "   AND (A.ID_ACERTO, A.CODIGO) IN (SELECT ID_ACERTO, CODIGO FROM ORVEX_PEC.ACERTO)\n"
        " /* Clausula ORDER BY */\n"
        " ORDER BY 1");
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_EQ(rs.columns[0].name, "Código");
    EXPECT_EQ(rs.columns[1].type, FieldType::Float);
    EXPECT_EQ(rs.rows[0][1], core::Variant(7.0));
    EXPECT_TRUE(rs.rows[1][1].IsNull());
    EXPECT_EQ(rs.rows[1][2], core::Variant("N"));
    ResultSet joined = Run(
        "SELECT A.NOME, COUNT(T.ID) N FROM ORVEX_PEC.ACERTO A LEFT OUTER JOIN ORVEX_FIN.TITULO T ON T.ID_ACERTO = A.ID_ACERTO "
        "GROUP BY A.NOME ORDER BY N DESC, A.NOME");
    ASSERT_EQ(joined.rows.size(), 2u);
    EXPECT_EQ(joined.rows[0][1].AsInteger(), 2);
    EXPECT_EQ(Ids("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO A WHERE VALOR > ANY (SELECT VALOR FROM ORVEX_FIN.TITULO) "
                  "AND NOT EXISTS (SELECT 1 FROM ORVEX_FIN.TITULO T WHERE T.ID_ACERTO = A.ID_ACERTO + 5) ORDER BY 1"),
              (std::vector<int64_t>{1, 2}));
}

TEST_F(TableTest, SequencesKeepTheirValuesPerSchema) {
    Run("CREATE SEQUENCE ORVEX_PEC.SQ_ACERTO START WITH 10 INCREMENT BY 5 NOCACHE");
    EXPECT_EQ(ErrorCode("SELECT ORVEX_PEC.SQ_ACERTO.CURRVAL FROM DUAL"), 8002);
    EXPECT_EQ(Scalar("SELECT ORVEX_PEC.SQ_ACERTO.NEXTVAL SEQUENCIAL FROM DUAL"), core::Variant(10.0));
    EXPECT_EQ(Scalar("SELECT SQ_ACERTO.NEXTVAL FROM DUAL"), core::Variant(15.0));
    EXPECT_EQ(Scalar("SELECT ORVEX_PEC.SQ_ACERTO.CURRVAL FROM DUAL"), core::Variant(15.0));
    Run("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, NOME) VALUES (ORVEX_PEC.SQ_ACERTO.NEXTVAL, 'X')");
    EXPECT_EQ(Scalar("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO"), core::Variant(20.0));
    auto other = server->OpenSession("ORVEX", 1);
    EXPECT_EQ(other->Execute("SELECT ORVEX_PEC.SQ_ACERTO.NEXTVAL FROM DUAL").rows[0][0], core::Variant(25.0));
    EXPECT_EQ(ErrorCode("CREATE SEQUENCE ORVEX_PEC.SQ_ACERTO"), 955);
    Run("DROP SEQUENCE ORVEX_PEC.SQ_ACERTO");
    EXPECT_EQ(ErrorText("SELECT ORVEX_PEC.SQ_ACERTO.NEXTVAL FROM DUAL"), "ORA-02289: sequence does not exist");
}

TEST_F(TableTest, ViewsAndDictionary) {
    Insert(1, "A", 1, 10);
    Run("INSERT INTO ORVEX_FIN.TITULO VALUES (10, 1, 5)");
    Run("CREATE OR REPLACE VIEW ORVEX.V_ACERTO AS SELECT A.ID_ACERTO, A.NOME, A.DATA, T.VALOR VALOR_TITULO "
        "FROM ORVEX_PEC.ACERTO A, ORVEX_FIN.TITULO T WHERE T.ID_ACERTO(+) = A.ID_ACERTO");
    ResultSet rs = Run("SELECT * FROM ORVEX.V_ACERTO");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.columns[1].type, FieldType::String);
    EXPECT_EQ(rs.columns[1].size, 40);
    EXPECT_EQ(rs.columns[2].type, FieldType::DateTime);
    EXPECT_EQ(rs.rows[0][3], core::Variant(5.0));
    EXPECT_EQ(ErrorCode("CREATE VIEW ORVEX.V_ACERTO AS SELECT 1 X FROM DUAL"), 955);
    Run("CREATE OR REPLACE VIEW ORVEX.V_ACERTO (K) AS SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO");
    EXPECT_EQ(Run("SELECT K FROM V_ACERTO").rows.size(), 1u);

    ResultSet cols = Run("SELECT COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, NULLABLE FROM ALL_TAB_COLUMNS "
                         "WHERE OWNER = 'ORVEX_PEC' AND TABLE_NAME = 'ACERTO' ORDER BY COLUMN_ID");
    ASSERT_EQ(cols.rows.size(), 12u);
    EXPECT_EQ(cols.rows[0][0], core::Variant("ID_ACERTO"));
    EXPECT_EQ(cols.rows[0][1], core::Variant("NUMBER"));
    EXPECT_EQ(cols.rows[0][3].AsInteger(), 10);
    EXPECT_EQ(cols.rows[0][5], core::Variant("N"));
    EXPECT_EQ(cols.rows[2][4].AsInteger(), 2);
    EXPECT_EQ(cols.rows[3][3].IsNull(), true);
    EXPECT_EQ(cols.rows[4][1], core::Variant("VARCHAR2"));
    EXPECT_EQ(cols.rows[4][2].AsInteger(), 40);
    EXPECT_EQ(cols.rows[6][1], core::Variant("DATE"));
    EXPECT_EQ(cols.rows[11][1], core::Variant("LONG"));

    Run("INSERT INTO SYS.USERS (USERNAME, USER_ID, CREATED) VALUES ('INAC', 7, SYSDATE)");
    EXPECT_EQ(Scalar("SELECT USER_ID FROM ALL_USERS WHERE USERNAME = 'INAC'").AsInteger(), 7);
    EXPECT_EQ(Scalar("SELECT DUMMY FROM DUAL"), core::Variant("X"));

    Run("ALTER TABLE ORVEX_FIN.TITULO ADD (OBS VARCHAR2(10) DEFAULT 'N' NOT NULL, DATA DATE)");
    EXPECT_EQ(Scalar("SELECT OBS FROM ORVEX_FIN.TITULO"), core::Variant("N"));
    // widening a column changes what it takes and what it reports
    EXPECT_EQ(ErrorCode("UPDATE ORVEX_FIN.TITULO SET OBS = '12345678901'"), 12899);
    Run("ALTER TABLE ORVEX_FIN.TITULO MODIFY (OBS VARCHAR2(20) DEFAULT 'S', VALOR NUMBER(17,4) NOT NULL)");
    Run("UPDATE ORVEX_FIN.TITULO SET OBS = '12345678901'");
    ResultSet modified = Run("SELECT OBS, VALOR FROM ORVEX_FIN.TITULO");
    EXPECT_EQ(modified.columns[0].size, 20);
    EXPECT_EQ(modified.columns[1].precision, 17);
    EXPECT_EQ(ErrorCode("UPDATE ORVEX_FIN.TITULO SET VALOR = NULL"), 1407);
    Run("INSERT INTO ORVEX_FIN.TITULO (ID, VALOR) VALUES (99, 1)");
    EXPECT_EQ(Scalar("SELECT OBS FROM ORVEX_FIN.TITULO WHERE ID = 99"), core::Variant("S"));
    Run("DROP VIEW ORVEX.V_ACERTO");
    EXPECT_EQ(ErrorCode("SELECT * FROM ORVEX.V_ACERTO"), 942);
    Run("DROP INDEX ORVEX_PEC.UK_ACERTO_CODIGO");
    Insert(2, "B", 1, 0);
    Run("DROP TABLE ORVEX_FIN.TITULO");
    EXPECT_EQ(ErrorCode("SELECT * FROM ORVEX_FIN.TITULO"), 942);
}

TEST_F(TableTest, BindsOfEveryType) {
    const core::DateTime when = core::DateTime::FromDateTime(2024, 3, 5, 8, 30, 0);
    BindList b{{"I", 42}, {"D", 2.5}, {"S", "texto"}, {"T", when}, {"B", true}, {"N", core::Variant()},
               {"L", core::Blob{1, 2, 3}}};
    ResultSet rs = Run("SELECT :I, :D, :S, :T, :b, :N, :L, :i + 1 FROM DUAL", b);
    ASSERT_EQ(rs.rows.size(), 1u);
    const auto& r = rs.rows[0];
    EXPECT_EQ(r[0].AsFloat(), 42);
    EXPECT_EQ(r[1], core::Variant(2.5));
    EXPECT_EQ(r[2], core::Variant("texto"));
    EXPECT_EQ(rs.columns[3].type, FieldType::DateTime);
    EXPECT_EQ(r[3], core::Variant(when));
    EXPECT_EQ(r[4].AsFloat(), 1);
    EXPECT_TRUE(r[5].IsNull());
    EXPECT_EQ(r[6].AsBlob(), (core::Blob{1, 2, 3}));
    EXPECT_EQ(r[7].AsFloat(), 43);
    // positional binds and the same bind twice
    Insert(1, "A", 1, 10);
    EXPECT_EQ(Scalar("SELECT NOME FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :1 AND CODIGO = :1", {{"1", "1"}}), core::Variant("A"));
    // TO_CHAR of a date bind uses the date format
    EXPECT_EQ(Scalar("SELECT TO_CHAR(ADD_MONTHS(:data,:parcela),'DD/MM/YYYY') FROM DUAL",
                     {{"DATA", core::DateTime::FromDate(2024, 1, 31)}, {"PARCELA", 1}}),
              core::Variant("29/02/2024"));
}

TEST_F(TableTest, LargeObjectsRoundTrip) {
    const std::string text(5000, 'x');
    const core::Blob photo{0, 1, 2, 255};
    Run("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, OBS, FOTO, TEXTO) VALUES (1, :OBS, :FOTO, :T)",
        {{"OBS", text}, {"FOTO", photo}, {"T", "longo"}});
    ResultSet rs = Run("SELECT OBS, FOTO, TEXTO FROM ORVEX_PEC.ACERTO");
    EXPECT_EQ(rs.rows[0][0], core::Variant(text));
    ASSERT_EQ(rs.rows[0][1].Type(), core::VarType::Blob);
    EXPECT_EQ(rs.rows[0][1].BlobRef(), photo);
    EXPECT_EQ(rs.rows[0][2], core::Variant("longo"));
}

TEST_F(TableTest, SelectIntoWritesOutputBinds) {
    Insert(1, "A", 1, 10);
    BindList b{{"ID", 1}};
    session->Execute("SELECT NOME, VALOR INTO :NOME, :VALOR FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :ID", b);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[1].name, "NOME");
    EXPECT_EQ(b[1].value, core::Variant("A"));
    EXPECT_EQ(b[2].value, core::Variant(10.0));
    BindList none{{"ID", 9}};
    EXPECT_EQ(ErrorCode("SELECT NOME INTO :NOME FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :ID", none), 1403);
    Insert(2, "B", 2, 10);
    EXPECT_EQ(ErrorCode("SELECT NOME INTO :NOME FROM ORVEX_PEC.ACERTO"), 1422);
    BindList ret;
    session->Execute("UPDATE ORVEX_PEC.ACERTO SET VALOR = VALOR * 3 WHERE ID_ACERTO = 2 RETURNING VALOR, NOME INTO :V, :N", ret);
    ASSERT_EQ(ret.size(), 2u);
    EXPECT_EQ(ret[0].value, core::Variant(30.0));
    EXPECT_EQ(ret[1].value, core::Variant("B"));
}

}  // namespace
}  // namespace db::engine::testing
