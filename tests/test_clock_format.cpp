/*
 * Checks the three clock formats against frame counts at 25 frames a second, including their caps
 * and negatives shown as zero, and checks that append_roman extends an existing string without
 * overrunning its buffer.
 */
#include "sim/clock_format.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

struct ClockCase {
    int32_t frames;
    const char *clock, *time, *long_time;
};

TEST(ClockFormat, TwentyFiveFramesASecond) {
    // For example, 1499 frames is 59 s plus 24 frames, and 24 × 4 = 96 hundredths, giving
    // 00:59.96. The short formats cap at 99:59 and 99:59.99, and the long one adds hours from
    // 90000 frames.
    const ClockCase cases[] = {
        {0, "00:00", "00:00.00", "0:00.00"},
        {1, "00:00", "00:00.04", "0:00.04"},
        {1499, "00:59", "00:59.96", "0:59.96"},
        {1500, "01:00", "01:00.00", "1:00.00"},
        {89999, "59:59", "59:59.96", "59:59.96"},
        {90000, "60:00", "60:00.00", "1:00:00.00"},
        {149999, "99:59", "99:59.96", "1:39:59.96"},
        {150000, "99:59", "99:59.99", "1:40:00.00"},
        {8999999, "99:59", "99:59.99", "99:59:59.96"},
        {9000000, "99:59", "99:59.99", "99:59:59.99"},
        {2147483647, "99:59", "99:59.99", "99:59:59.99"},
        {-25, "00:00", "00:00.00", "0:00.00"},
    };
    for (const ClockCase &c : cases) {
        // One buffer is reused for all three formats, and each call overwrites it.
        char text[CLOCK_TEXT_SIZE];
        format_clock(c.frames, text);
        EXPECT_STREQ(text, c.clock) << c.frames;
        format_time(c.frames, text);
        EXPECT_STREQ(text, c.time) << c.frames;
        format_long_time(c.frames, text);
        EXPECT_STREQ(text, c.long_time) << c.frames;
    }
}

TEST(ClockFormat, RomanNumeralsAppend) {
    const std::pair<int, const char *> cases[] = {
        {1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {19, "XIX"}, {30, "XXX"},
        {40, "XL"}, {49, "XLIX"}, {50, "L"}, {89, "LXXXIX"}, {0, ""},
    };
    for (const auto &c : cases) {
        char text[32] = "Episode ";
        append_roman(c.first, text, sizeof text);
        EXPECT_EQ(std::string(text), std::string("Episode ") + c.second) << c.first;
    }
}

TEST(ClockFormat, RomanNumeralStopsAtTheEndOfTheBuffer) {
    char text[8] = "Ep ";
    // "Ep " uses 3 of the 8 bytes, leaving four characters plus the terminator, so LXXX is kept
    // and VIII is cut.
    append_roman(88, text, sizeof text); // LXXXVIII does not fit
    EXPECT_LT(strlen(text), sizeof text);
    EXPECT_EQ(std::string(text), "Ep LXXX");
}
