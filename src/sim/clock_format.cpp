// Clock texts count 25 frames as one second, whatever the game speed, and
// stop at their largest value instead of growing a column.
#include "sim/clock_format.h"

#include <cstdio>
#include <cstring>

// Minutes and hours nest as 60 seconds and 60 minutes, so a minute is 1500 frames and an hour
// 90000.
constexpr int32_t FRAMES_PER_SECOND = 25;
constexpr int32_t FRAMES_PER_MINUTE = 1500;
constexpr int32_t FRAMES_PER_HOUR = 90000;
// At the cap the text is pinned: 149999 frames, the last value below it, already reads 99:59, so
// the cap only keeps 100:00 from appearing.
constexpr int32_t CLOCK_LIMIT = 100 * FRAMES_PER_MINUTE;      // 100 minutes
constexpr int32_t LONG_CLOCK_LIMIT = 100 * FRAMES_PER_HOUR;   // 100 hours

// A negative time (a damaged record) shows as zero rather than as a row
// of minus signs.
static int32_t clamp_frames(int32_t frames) {
    return frames < 0 ? 0 : frames;
}

static int seconds_of(int32_t frames) {
    return (frames % FRAMES_PER_MINUTE) / FRAMES_PER_SECOND;
}

static int hundredths_of(int32_t frames) {
    // Each frame is 4 hundredths, so this runs 0 to 96 in steps of 4; 37 frames give 37 % 25 = 12,
    // shown as .48.
    return (frames % FRAMES_PER_SECOND) * 4;
}

void format_clock(int32_t frames, char *out) {
    frames = clamp_frames(frames);
    if (frames >= CLOCK_LIMIT) {
        snprintf(out, CLOCK_TEXT_SIZE, "%02d:%02d", 99, 59);
        return;
    }
    snprintf(out, CLOCK_TEXT_SIZE, "%02d:%02d", frames / FRAMES_PER_MINUTE, seconds_of(frames));
}

void format_time(int32_t frames, char *out) {
    frames = clamp_frames(frames);
    if (frames >= CLOCK_LIMIT) {
        snprintf(out, CLOCK_TEXT_SIZE, "%02d:%02d.%02d", 99, 59, 99);
        return;
    }
    snprintf(out, CLOCK_TEXT_SIZE, "%02d:%02d.%02d", frames / FRAMES_PER_MINUTE, seconds_of(frames),
             hundredths_of(frames));
}

void format_long_time(int32_t frames, char *out) {
    frames = clamp_frames(frames);
    if (frames >= LONG_CLOCK_LIMIT) {
        snprintf(out, CLOCK_TEXT_SIZE, "%d:%02d:%02d.%02d", 99, 59, 59, 99);
        return;
    }
    // Below an hour the minutes stand alone and unpadded: 89999 frames read 59:59.96.
    if (frames < FRAMES_PER_HOUR) {
        snprintf(out, CLOCK_TEXT_SIZE, "%d:%02d.%02d", frames / FRAMES_PER_MINUTE, seconds_of(frames),
                 hundredths_of(frames));
        return;
    }
    snprintf(out, CLOCK_TEXT_SIZE, "%d:%02d:%02d.%02d", frames / FRAMES_PER_HOUR,
             (frames % FRAMES_PER_HOUR) / FRAMES_PER_MINUTE, seconds_of(frames), hundredths_of(frames));
}

void append_roman(int number, char *text, size_t size) {
    struct Numeral {
        int value;
        const char *letters;
    };
    static const Numeral NUMERALS[] = {
        {50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"},
    };
    if (size == 0) {
        return;
    }
    // strnlen keeps the scan inside the buffer; an unterminated buffer yields size, and the first
    // fit check then returns.
    size_t len = strnlen(text, size);
    // Greedy from the largest value: 89 becomes L, XXX, IX. Zero or negative numbers append
    // nothing.
    for (const Numeral &n : NUMERALS) {
        while (number >= n.value) {
            size_t add = strlen(n.letters);
            // The letters and their terminator must both fit, and add + 1 bytes are copied, so the
            // text stays terminated after each numeral.
            if (len + add >= size) {
                return; // full: never write past the buffer
            }
            memcpy(text + len, n.letters, add + 1);
            len += add;
            number -= n.value;
        }
    }
}
