#include <gtest/gtest.h>

#include "platform/core/StringList.h"

TEST(StringList, NameValueAccessIsCaseInsensitive) {
    core::StringList l;
    l.SetText("USER NAME=clerk\r\nLANGUAGE=2\nPASSWORD=a=b");
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(l.Values("language"), "2");
    EXPECT_EQ(l.Values("PASSWORD"), "a=b");
    EXPECT_EQ(l.Names(0), "USER NAME");
    l.SetValues("LANGUAGE", "3");
    EXPECT_EQ(l[1], "LANGUAGE=3");
    l.SetValues("LANGUAGE", "");
    EXPECT_EQ(l.IndexOfName("LANGUAGE"), -1);
    EXPECT_EQ(l.Text(), "USER NAME=clerk\r\nPASSWORD=a=b\r\n");
}

TEST(StringList, CommaTextQuotesBlanks) {
    core::StringList l{"a", "b c", "d\"e"};
    EXPECT_EQ(l.CommaText(), "a,\"b c\",\"d\"\"e\"");
    core::StringList back;
    back.SetCommaText(l.CommaText());
    EXPECT_EQ(back, l);
}
