#include <gtest/gtest.h>

#include "platform/db/Field.h"
#include "platform/db/StoredProc.h"
#include "platform/db/tests/FakeConnection.h"

namespace db {
namespace {

TEST(StoredProcTest, CallsByNameAndReadsOutParamsBack) {
    testing::FakeDatabase fx;
    std::string sent;
    fx.connection.onExecute = [&](const std::string& sql, BindList& binds) {
        sent = sql;
        binds.at(2).value = "C-12";  // the server writes the OUT bind
        return ResultSet{};
    };
    StoredProc sp;
    sp.SetDatabaseName("Data_Base");
    sp.SetStoredProcName("ORVEX_FIN.COMPLEMENTO_TITULO");
    sp.GetParams().CreateParam(FieldType::Float, "P_SEQUENCIAL_NOTA_ENTRADA", ParamDirection::Input);
    sp.GetParams().CreateParam(FieldType::String, "P_COMPLEMENTO_TITULO", ParamDirection::Input);
    sp.GetParams().CreateParam(FieldType::String, "p_numero_complemento", ParamDirection::Output);
    EXPECT_EQ(sp.CallText(),
              "BEGIN ORVEX_FIN.COMPLEMENTO_TITULO(P_SEQUENCIAL_NOTA_ENTRADA => :\"P_SEQUENCIAL_NOTA_ENTRADA\", "
              "P_COMPLEMENTO_TITULO => :\"P_COMPLEMENTO_TITULO\", p_numero_complemento => "
              ":\"p_numero_complemento\"); END;");
    sp.ParamByName("P_SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(55);
    EXPECT_THROW(sp.ExecProc(), EDatabaseError);  // an input without value
    sp.ParamByName("p_complemento_titulo").SetAsString("X");
    sp.ExecProc();
    EXPECT_EQ(sent,
              "BEGIN ORVEX_FIN.COMPLEMENTO_TITULO(P_SEQUENCIAL_NOTA_ENTRADA => :1, P_COMPLEMENTO_TITULO => :2, "
              "p_numero_complemento => :3); END;");
    EXPECT_EQ(fx.connection.log.at(0).values.at(0), core::Variant(55.0));
    EXPECT_EQ(sp.ParamByName("P_NUMERO_COMPLEMENTO").AsString(), "C-12");
}

TEST(StoredProcTest, ResultParameterTakesTheFunctionValue) {
    StoredProc sp;
    sp.SetStoredProcName("PKG.F");
    sp.GetParams().CreateParam(FieldType::Float, "Result", ParamDirection::Result);
    sp.GetParams().CreateParam(FieldType::Float, "A", ParamDirection::Input);
    EXPECT_EQ(sp.CallText(), "BEGIN :\"Result\" := PKG.F(A => :\"A\"); END;");
    sp.GetParams().Clear();
    EXPECT_EQ(sp.CallText(), "BEGIN PKG.F; END;");
}

}  // namespace
}  // namespace db
