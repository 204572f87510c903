/*
 * Builds the strings the selection screen shows, without drawing anything. Each function turns one
 * record or replay value into text: titles from the episode's place in the index order, times with
 * a penalty per paradox, clamped to what the clock can show, Tick counts with a percentage, a
 * replay's origin and date, and a file name trimmed to a pixel width that the caller measures.
 */
#include "front/selection_text.h"

#include "front/availability.h"
#include "sim/clock_format.h"
#include "sim/text_table.h"
#include "sim/time_travel.h" // PARADOX_PENALTY_FRAMES

#include <climits>
#include <cstdio>
#include <ctime>

std::string episode_title(int index) {
    char text[32];
    if (index < FIRST_CHALLENGE_INDEX) {
        snprintf(text, sizeof text, "Episode ");
        // Indices are zero-based, but the roman numeral counts from one: index 13 becomes "Episode
        // XIV".
        append_roman(index + 1, text, sizeof text);
    } else if (index < EPILOGUE_INDEX) {
        snprintf(text, sizeof text, "Challenge %d", index - FIRST_CHALLENGE_INDEX + 1);
    } else {
        snprintf(text, sizeof text, "Epilogue");
    }
    return text;
}

std::string strip_label(int index, bool available) {
    // Locked story episodes still show their names; only locked entries from the first challenge
    // onwards are hidden behind "?".
    if (!available && index >= FIRST_CHALLENGE_INDEX) {
        return "?";
    }
    // episode_name takes the one-based episode number; a null answer becomes an empty label.
    const char *name = episode_name(index + 1);
    return name ? name : "";
}

std::string ranked_time_text(int32_t frames, int32_t paradoxes) {
    // A damaged record may hold any paradox count: the sum saturates at the
    // clock's cap instead of wrapping into a small time.
    long long total = (long long)frames + (long long)PARADOX_PENALTY_FRAMES * paradoxes;
    total = total < 0 ? 0 : total > INT32_MAX ? INT32_MAX : total;
    char text[CLOCK_TEXT_SIZE];
    format_time((int32_t)total, text);
    return text;
}

std::string ticks_text(int collected, int total) {
    char text[64];
    // The "All" form needs a positive total, so a total of 0 gives "0 of 0 (0.0%)" instead of
    // claiming 100 %.
    if (collected == total && total > 0) {
        snprintf(text, sizeof text, "All %d (100%%)", total);
    } else {
        // For example, 7 of 12 gives 100 * 7 / 12 = 58.33, printed as "7 of 12 (58.3%)".
        double percent = total > 0 ? 100.0 * collected / total : 0.0;
        snprintf(text, sizeof text, "%d of %d (%2.1f%%)", collected, total, percent);
    }
    return text;
}

std::string replay_author_text(const ReplayEntry &entry, uint32_t identity) {
    time_t when = (time_t)entry.write_time;
    struct tm t = {};
    // localtime_r fills the caller's struct instead of a shared one; the year prints as its last
    // two digits.
    localtime_r(&when, &t);
    char text[80];
    snprintf(text, sizeof text, "%s Replay  %02d/%02d/%02d %02d:%02d", entry.identity == identity ? "Personal" : "External",
             t.tm_mday, t.tm_mon + 1, t.tm_year % 100, t.tm_hour, t.tm_min);
    return text;
}

std::string replay_description(const std::string &path, int max_width,
                               const std::function<int(const std::string &)> &width) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (width(name) <= max_width) {
        return name;
    }
    // Characters are dropped one at a time until the name plus "..." fits; if nothing fits, the
    // result is "..." alone.
    while (!name.empty() && width(name + "...") > max_width) {
        name.pop_back();
    }
    return name + "...";
}
