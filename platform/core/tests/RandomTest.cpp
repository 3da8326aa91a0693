#include <gtest/gtest.h>

#include <set>

#include "platform/core/Errors.h"
#include "platform/core/Random.h"

TEST(Random, ScriptedSequenceReplacesTheSystemSourceForItsScope) {
    core::ScriptedRandom roteiro({7, 3, 12});
    {
        core::ScopedRandom escopo(roteiro);
        EXPECT_EQ(core::Random(10), 7u);
        EXPECT_EQ(core::Random(10), 3u);
        EXPECT_EQ(core::Random(10), 2u);  // 12 taken modulo the range
        EXPECT_EQ(core::Random(100), 7u);  // and then from the start
    }
    EXPECT_NE(&core::CurrentRandom(), &roteiro);
}

TEST(Random, SystemSourceStaysInItsRangeAndVaries) {
    std::set<uint32_t> vistos;
    for (int i = 0; i < 200; ++i) {
        const uint32_t v = core::Random(6);
        ASSERT_LT(v, 6u);
        vistos.insert(v);
    }
    EXPECT_GT(vistos.size(), 3u);
    EXPECT_THROW(core::Random(0), core::Exception);
    core::ScriptedRandom vazio({});
    EXPECT_THROW(vazio.Next(5), core::Exception);
}
