/*
 * Checks that EngineRandom, starting from state 0, returns 1, 2 and then 11, each call advancing
 * the same engine's state.
 */
#include <gtest/gtest.h>

#include "engine/ImageEngine.h"

namespace kestrova {
namespace {

TEST(EngineRandom, FollowsTheSquareRecurrenceFromZero) {
    ImageEngine engine;
    engine.randomState = 0;
    EXPECT_EQ(EngineRandom(engine), 1u);
    EXPECT_EQ(EngineRandom(engine), 2u);
    EXPECT_EQ(EngineRandom(engine), 11u);
}

}  // namespace
}  // namespace kestrova
