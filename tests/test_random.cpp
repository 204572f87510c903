/*
 * Pins the simulation random generator: fixed sequences after seeding, a bound of zero or less
 * returning 0 without advancing the state, and cosmetic draws and clock reseeding leaving the
 * simulation stream untouched.
 */
#include "frame/platform.h"
#include "frame/random.h"

#include <gtest/gtest.h>

TEST(Random, FollowsTheStandardSampleGenerator) {
    sim_srand(1);
    const int expected[] = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086};
    for (int v : expected) {
        EXPECT_EQ(sim_rand(), v);
    }
    sim_srand(100);
    EXPECT_EQ(sim_rand(), 12662);
    EXPECT_EQ(sim_rand(), 23392);
}

TEST(Random, BelowZeroOrNothingDrawsNothing) {
    sim_srand(7);
    // The state is read before and after so the test can show that a bound of zero or less
    // consumes no draw.
    uint32_t before = sim_rand_state();
    EXPECT_EQ(rand_below(0), 0);
    EXPECT_EQ(rand_below(-5), 0);
    EXPECT_EQ(sim_rand_state(), before);
    for (int i = 0; i < 1000; i++) {
        int v = rand_below(3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
    }
}

TEST(Random, CosmeticDrawsAndClockReseedsLeaveTheSimulationAlone) {
    // The headless platform is reset first so that reseed_from_clock has a clock to read.
    platform_reset(PLATFORM_HEADLESS);
    sim_srand(42);
    int first = sim_rand();
    sim_srand(42);
    cosmetic_srand(9);
    for (int i = 0; i < 10; i++) {
        cosmetic_rand();
    }
    reseed_from_clock();
    cosmetic_below(77);
    // Only the simulation stream is checked: seeding 42 again must still give the first draw.
    EXPECT_EQ(sim_rand(), first);
}
