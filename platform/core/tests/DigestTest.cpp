#include <gtest/gtest.h>

#include "platform/core/Digest.h"

using namespace core::digest;

TEST(Digest, Sha1KnownVectors) {
    auto d = Sha1("abc");
    EXPECT_EQ(ToHex(d.data(), d.size()), "a9993e364706816aba3e25717850c26c9cd0d89d");
    auto e = Sha1("");
    EXPECT_EQ(ToHex(e.data(), e.size()), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST(Digest, Base64PaddingAndRoundTrip) {
    EXPECT_EQ(Base64Encode("ab"), "YWI=");
    EXPECT_EQ(Base64Encode("a"), "YQ==");
    EXPECT_EQ(Base64Encode("abc"), "YWJj");
    EXPECT_EQ(Base64Decode("YWI="), "ab");
    EXPECT_EQ(Base64Decode("YQ=="), "a");
}
