#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/db/MemTable.h"
#include "platform/net/DataSetJson.h"

namespace {

using core::Variant;
using db::FieldType;

struct CasoTipo {
    const char* nome;
    FieldType tipo;
    Variant valor;
    const char* json;  // the value as the row object writes it
};

class TipoColunaTest : public ::testing::TestWithParam<CasoTipo> {};

TEST_P(TipoColunaTest, ValueFollowsTheColumnType) {
    const CasoTipo& c = GetParam();
    db::MemTable t;
    t.GetFieldDefs().Add("COLUNA_X", c.tipo, c.tipo == FieldType::String ? 20 : 0);
    t.CreateDataSet();
    t.Append();
    if (!c.valor.IsNull()) t.FieldByName("COLUNA_X").SetAsVariant(c.valor);
    t.Post();
    EXPECT_EQ(net::JsonToString(net::RowToJson(t)), std::string("{\"coluna_x\":") + c.json + "}");
}

const core::DateTime kDia = core::DateTime::FromDateTime(2026, 3, 7, 14, 5, 9);

INSTANTIATE_TEST_SUITE_P(
    Tipos, TipoColunaTest,
    ::testing::Values(CasoTipo{"TextoComAcento", FieldType::String, Variant("Açougue"), "\"Açougue\""},
                      CasoTipo{"TextoNuloVazio", FieldType::String, Variant(), "\"\""},
                      CasoTipo{"MemoNuloVazio", FieldType::Memo, Variant(), "\"\""},
                      CasoTipo{"InteiroNuloZero", FieldType::Integer, Variant(), "0"},
                      CasoTipo{"Inteiro", FieldType::Integer, Variant(int64_t{-42}), "-42"},
                      CasoTipo{"PequenoNuloZero", FieldType::Smallint, Variant(), "0"},
                      CasoTipo{"FracaoNumero", FieldType::Float, Variant(1234.5), "1234.5"},
                      CasoTipo{"InteiroEmFloatSemFracao", FieldType::Float, Variant(17.0), "17"},
                      CasoTipo{"FloatNuloZero", FieldType::Float, Variant(), "0"},
                      CasoTipo{"DataHora", FieldType::DateTime, Variant(kDia), "\"2026-03-07 14:05:09\""},
                      CasoTipo{"DataHoraNulaNula", FieldType::DateTime, Variant(), "null"},
                      CasoTipo{"Data", FieldType::Date, Variant(kDia.DateOf()), "\"2026-03-07\""},
                      CasoTipo{"DataNulaNula", FieldType::Date, Variant(), "null"},
                      CasoTipo{"Verdadeiro", FieldType::Boolean, Variant(true), "true"},
                      CasoTipo{"Binario", FieldType::Blob, Variant(core::Blob{0, 7, 255}), "[0,7,255]"},
                      CasoTipo{"BinarioNuloVazio", FieldType::Blob, Variant(), "[]"}),
    [](const auto& info) { return std::string(info.param.nome); });

class LinhasTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.GetFieldDefs().Add("Codigo_Produto", FieldType::Integer);
        t.GetFieldDefs().Add("Peso", FieldType::Float);
        t.CreateDataSet();
        t.AppendRecord({int64_t{10}, 2.5});
        t.AppendRecord({int64_t{20}, 3.0});
        t.AppendRecord({int64_t{30}, 0.125});
    }
    db::MemTable t;
};

TEST_F(LinhasTest, KeysAreLowerCaseInColumnOrder) {
    t.First();
    EXPECT_EQ(net::JsonToString(net::RowToJson(t)), R"({"codigo_produto":10,"peso":2.5})");
}

TEST_F(LinhasTest, ArrayHoldsEveryRowAndKeepsThePosition) {
    t.First();
    t.Next();
    EXPECT_EQ(net::JsonToString(net::RowsToJson(t)),
              R"([{"codigo_produto":10,"peso":2.5},{"codigo_produto":20,"peso":3},{"codigo_produto":30,"peso":0.125}])");
    EXPECT_EQ(t.FieldByName("Codigo_Produto").AsInteger(), 20);
}

TEST_F(LinhasTest, EmptyDataSetGivesNoValue) {
    t.EmptyDataSet();
    EXPECT_TRUE(net::RowToJson(t).is_null());
    EXPECT_TRUE(net::RowsToJson(t).is_null());
}

TEST(TipoSemRegraTest, UnknownTypeNamesTheColumn) {
    db::MemTable t;
    t.GetFieldDefs().Add("ESTRANHO", FieldType::Unknown);
    t.CreateDataSet();
    t.Append();
    t.Post();
    try {
        net::RowToJson(t);
        ADD_FAILURE() << "a column without a JSON rule was converted";
    } catch (const core::Exception& e) {
        EXPECT_EQ(e.Message(), "Cannot find type for field \"ESTRANHO\"");
    }
}

}  // namespace
