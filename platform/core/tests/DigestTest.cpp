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

TEST(Digest, Md5KnownVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : vectors) {
        auto d = Md5(text);
        EXPECT_EQ(ToHex(d.data(), d.size()), hex) << text;
    }
}
