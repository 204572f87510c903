/*
 * Adds the paradox penalty in 64 bits and caps the sum at INT32_MAX.
 */
#include "sim/time_travel.h"

#include <cstdint>

int ranked_time(int episode_time, int paradoxes) {
    int64_t t = (int64_t)episode_time + (int64_t)paradoxes * PARADOX_PENALTY_FRAMES;
    return t > INT32_MAX ? INT32_MAX : (int)t;
}
