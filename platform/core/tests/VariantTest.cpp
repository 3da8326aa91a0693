#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/core/Variant.h"

using core::DateTime;
using core::Variant;

TEST(Variant, NullConvertsToEmptyAndZero) {
    Variant v;
    EXPECT_TRUE(v.IsNull());
    EXPECT_EQ(v.AsString(), "");
    EXPECT_EQ(v.AsInteger(), 0);
    EXPECT_EQ(v.AsFloat(), 0.0);
}

TEST(Variant, TextToNumberUsesPtBrDecimalComma) {
    EXPECT_DOUBLE_EQ(Variant("1,5").AsFloat(), 1.5);
    EXPECT_EQ(Variant("42").AsInteger(), 42);
    EXPECT_THROW(Variant("1.5").AsFloat(), core::ConvertError);
    EXPECT_THROW(Variant("abc").AsInteger(), core::ConvertError);
}

TEST(Variant, NumberAndDateToText) {
    EXPECT_EQ(Variant(1.5).AsString(), "1,5");
    EXPECT_EQ(Variant(100.0).AsString(), "100");
    EXPECT_EQ(Variant(DateTime::FromDate(2020, 1, 1)).AsString(), "01/01/2020");
    EXPECT_EQ(Variant(DateTime::FromDateTime(2020, 1, 1, 13, 5, 9)).AsString(), "01/01/2020 13:05:09");
    EXPECT_EQ(Variant("01/02/2021").AsDateTime(), DateTime::FromDate(2021, 2, 1));
}

TEST(Variant, EqualityAcrossNumericTypes) {
    EXPECT_EQ(Variant(2), Variant(2.0));
    EXPECT_NE(Variant("2"), Variant(2));
    EXPECT_EQ(Variant(), Variant::Null());
}
