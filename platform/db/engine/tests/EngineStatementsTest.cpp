// Statements in the shapes the modules send them.
#include "platform/core/DateTime.h"
#include "platform/db/engine/tests/EngineFixture.h"

namespace db::engine::testing {
namespace {

class ModuleStatements : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Run("CREATE TABLE ORVEX.ORVEX_SESSION (NAME VARCHAR2(100), C_VALUE VARCHAR2(2000), N_VALUE NUMBER)");
        Run("CREATE TABLE ORVEX.CLAUSULA_IN (CHAVE NUMBER(9), NUMERO NUMBER, DATA DATE, CARACTER VARCHAR2(200))");
        Run("CREATE TABLE ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL NUMBER(10), DATA_VENCIMENTO DATE, VALOR NUMBER(15,2))");
        Catalog& cat = server->GetCatalog();
        Routine indice;
        indice.name = "ORVEX_FIN.VALOR_INDICE";
        indice.params.resize(2);
        indice.params[0].name = "P_CODIGO";
        indice.params[1].name = "P_DATA";
        indice.body = [](CallContext&) { return core::Variant(5.4321); };
        cat.Register(indice);
        Routine noInsert;
        noInsert.name = "ORVEX.PKG_ORVEX.GET_NO_INSERT";
        noInsert.body = [](CallContext&) { return core::Variant(); };
        cat.Register(noInsert);
    }
};

TEST_F(ModuleStatements, SessionHandOver) {
    Run("INSERT INTO ORVEX.ORVEX_SESSION VALUES ('*BDE*LANGUAGE', '2', 2)");
    Run("INSERT INTO ORVEX.ORVEX_SESSION VALUES ('*BDE*USER NAME', 'JOAO', 1)");
    Run("INSERT INTO ORVEX.ORVEX_SESSION VALUES ('OUTRO', 'x', 0)");
    ResultSet rs = Run("select * from orvex.orvex_session where name like '*BDE*%' order by n_value");
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_EQ(rs.rows[0][0], core::Variant("*BDE*USER NAME"));
    EXPECT_EQ(rs.columns[2].type, FieldType::Float);
    EXPECT_EQ(Run("delete orvex.orvex_session where name like '*BDE*%'").rowsAffected, 2);
}

TEST_F(ModuleStatements, LookupsWithTextKeysAndConfigurationFunctions) {
    Run("INSERT INTO ORVEX_FIN.TITULO_RECEBER VALUES (10, TO_DATE('05/03/2024','DD/MM/YYYY'), 100)");
    // the key travels as text and is compared with a number column
    EXPECT_EQ(Scalar("SELECT VALOR FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL = :1\nAND (VALOR > 0)", {{"1", "10"}}),
              core::Variant(100.0));
    ResultSet rights = Run("SELECT NVL(orvex.pkg_orvex.get_NO_INSERT,0) NO_INSERT from DUAL");
    EXPECT_EQ(rights.columns[0].name, "NO_INSERT");
    EXPECT_EQ(rights.rows[0][0].AsInteger(), 0);
    core::ScopedClock clock(core::DateTime::FromDateTime(2024, 3, 5, 9, 0, 0));
    EXPECT_EQ(Scalar("SELECT /*PRG #4044*/ trunc(sysdate) || ' - ' || "
                     "TO_CHAR(ORVEX_FIN.valor_indice(:codigo_indice,TRUNC(SYSDATE)),'FM9990D000') Cotacao_Dia From dual",
                     {{"codigo_indice", 2}}),
              core::Variant("05/03/2024 - 5,432"));
    EXPECT_EQ(Scalar("select UPPER(min(C_VALUE)) NAME from ORVEX.ORVEX_SESSION").IsNull(), true);
}

TEST_F(ModuleStatements, InListWorkTable) {
    BindList d{{"CHAVE", 1}, {"DADOS", "05/03/2024"}};
    Run("INSERT INTO ORVEX.CLAUSULA_IN ( CHAVE , DATA )VALUES ( :CHAVE , :DADOS )", d);
    BindList n{{"CHAVE", 1}, {"DADOS", "12,5"}};
    Run("INSERT INTO ORVEX.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )", n);
    ResultSet rs = Run("SELECT DATA, NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY DATA");
    EXPECT_EQ(rs.rows[0][0], core::Variant(core::DateTime::FromDate(2024, 3, 5)));
    EXPECT_EQ(rs.rows[1][1], core::Variant(12.5));
    EXPECT_EQ(Run("DELETE ORVEX.CLAUSULA_IN WHERE CHAVE = :Chave", {{"chave", 1}}).rowsAffected, 2);
}

TEST_F(ModuleStatements, NumberAndDatePicturesOfTheLayouts) {
    EXPECT_EQ(Scalar("SELECT TRIM(LPAD(TO_CHAR(:VALOR,'FM'||:MASCARA),LENGTH(TO_CHAR(:MASCARA)))) FROM DUAL",
                     {{"VALOR", 1234.5}, {"MASCARA", "99999.99"}}),
              core::Variant("1234.5"));
    EXPECT_EQ(Scalar("SELECT TO_CHAR(TO_DATE(:VALOR,'DD/MM/YYYY HH24:MI:SS'),:MASCARA) FROM DUAL",
                     {{"VALOR", "05/03/2024 14:30:00"}, {"MASCARA", "YYYYMMDDHH24MI"}}),
              core::Variant("202403051430"));
    EXPECT_EQ(Scalar("SELECT to_char((To_number(:dadosFavorecido) + To_number(:valor)) * To_number(:tipoOperacao), "
                     "'FM999999999999000000000000000000') retorno FROM dual",
                     {{"dadosFavorecido", "100"}, {"valor", "23"}, {"tipoOperacao", "-1"}}),
              core::Variant("-000000000000000123"));
    EXPECT_EQ(Scalar("SELECT TO_CHAR(ADD_MONTHS(:data,:parcela),'DD/MM/YYYY') FROM DUAL",
                     {{"data", core::DateTime::FromDate(2024, 1, 30)}, {"parcela", 1}}),
              core::Variant("29/02/2024"));
}

TEST_F(ModuleStatements, MonthFilterAndMonthNames) {
    Run("INSERT INTO ORVEX_FIN.TITULO_RECEBER VALUES (1, TO_DATE('05/03/2024','DD/MM/YYYY'), 10)");
    Run("INSERT INTO ORVEX_FIN.TITULO_RECEBER VALUES (2, TO_DATE('05/04/2024','DD/MM/YYYY'), 20)");
    const std::string sql =
        "SELECT SEQUENCIAL FROM ORVEX_FIN.TITULO_RECEBER WHERE TO_CHAR(Data_Vencimento, 'MM') = "
        "DECODE( :MES, 0, TO_CHAR(Data_Vencimento, 'MM'), :MES ) ORDER BY 1";
    EXPECT_EQ(Run(sql, {{"MES", "04"}}).rows.size(), 1u);
    EXPECT_EQ(Run(sql, {{"MES", "00"}}).rows.size(), 2u);
    EXPECT_EQ(Scalar("SELECT RTRIM(TO_CHAR(t.data_vencimento, 'Month', 'NLS_DATE_LANGUAGE=PORTUGUESE')) mes_vencimento "
                     "FROM ORVEX_FIN.TITULO_RECEBER t WHERE SEQUENCIAL = 1"),
              core::Variant("Março"));
    ResultSet lots = Run(
        "SELECT ROWNUM NUMERO_LOTE, COUNT(1) OVER() QTDE_LOTES, X.VALOR FROM "
        "(SELECT DISTINCT VALOR FROM ORVEX_FIN.TITULO_RECEBER) X");
    ASSERT_EQ(lots.rows.size(), 2u);
    EXPECT_EQ(lots.rows[1][0].AsInteger(), 2);
    EXPECT_EQ(lots.rows[1][1].AsInteger(), 2);
}

}  // namespace
}  // namespace db::engine::testing
