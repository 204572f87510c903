/*
 * Sums the player's records into the statistics shown on the title screen and draws them as
 * right-aligned rows. count_statistics walks episodes 1 to 36 by their one-based numbers through
 * episode_record, adding completions and ranked times, and adds the Tick totals only when the
 * format marker slot holds FORMAT_MARKER. completed_text and draw_statistics then turn the sums
 * into rows, with times clamped before they are formatted.
 */
#include "front/statistics.h"

#include "frame/resources.h"
#include "front/records.h"
#include "sim/clock_format.h"

#include <cstdint>
#include <cstdio>

// One-based episode numbers as episode_record takes them, unlike the zero-based indices of the
// selection screen.
constexpr int STORY_LAST_EPISODE = 30;
constexpr int FIRST_CHALLENGE = 31;
constexpr int LAST_CHALLENGE = 35;
constexpr int EPILOGUE_EPISODE = 36;

constexpr int LABEL_X = 850;
constexpr int VALUE_RIGHT_X = 1020;
constexpr int ROW_SPACING = 13;

static bool completed(int episode) {
    const EpisodeRecord *r = episode_record(episode);
    // An episode counts as completed when it has a positive best time; a missing record counts as
    // not completed.
    return r && r->best_time > 0;
}

Statistics count_statistics() {
    Statistics s;
    // Without the marker value in that slot, Tick fields are not trusted and no Tick totals are
    // added.
    bool ticks_valid = records.block.rec[SLOT_FORMAT_MARKER].best_time == FORMAT_MARKER;
    for (int e = 1; e <= EPILOGUE_EPISODE; e++) {
        const EpisodeRecord &r = *episode_record(e);
        if (r.best_time > 0) {
            s.completed++;
            // The ranked time includes the paradox penalty, so the combined time is a sum of
            // ranked times.
            s.combined_time += run_rank(r.best_time, r.best_paradoxes);
            if (e >= FIRST_CHALLENGE && e <= LAST_CHALLENGE) {
                s.challenges++;
            }
        }
        if (r.ticks_collected > 0 && ticks_valid) {
            s.ticks_total += r.ticks_collected;
            s.tick_time += run_rank(r.ticks_time, r.ticks_paradoxes);
        }
    }
    s.story_done = completed(STORY_LAST_EPISODE);
    s.epilogue_done = completed(EPILOGUE_EPISODE);
    s.memory_best = memory_best_score();
    return s;
}

void completed_text(const Statistics &s, char *out) {
    const int size = 32;
    // Before the story is finished, challenges are split off: 12 completions including 2
    // challenges read "10 + 2", and with no challenges simply "12".
    if (!s.story_done) {
        if (s.challenges == 0) {
            snprintf(out, size, "%d", s.completed);
        } else {
            snprintf(out, size, "%d + %d", s.completed - s.challenges, s.challenges);
        }
    } else if (s.challenges == 0) {
        snprintf(out, size, "Story");
    } else if (!s.epilogue_done) {
        snprintf(out, size, "Story + %d", s.challenges);
    } else {
        snprintf(out, size, "Everything");
    }
}

// A file edited by hand can carry times whose sum passes what the clock
// text can show: the text stops at the largest.
static void long_time_text(long long frames, char *out) {
    // Clamped to the 32-bit range that format_long_time takes; a negative sum shows as zero.
    if (frames > INT32_MAX) {
        frames = INT32_MAX;
    }
    if (frames < 0) {
        frames = 0;
    }
    format_long_time((int32_t)frames, out);
}

static void draw_row(BITMAP *bmp, int y, const char *label, const char *value) {
    FONT *f = res.fonts[FONT_TINY];
    if (!f) {
        return;
    }
    textout_ex(bmp, f, label, LABEL_X, y, makecol(255, 255, 200), -1);
    textout_right_ex(bmp, f, value, VALUE_RIGHT_X, y, makecol(255, 255, 255), -1);
}

void draw_statistics(BITMAP *bmp, const Statistics &s, int y) {
    // Nothing is drawn until at least one episode has been completed.
    if (s.completed == 0) {
        return;
    }
    // Sized for a clock text with room to spare, and reused for each number and time in turn.
    char value[CLOCK_TEXT_SIZE + 16];
    bool ticks_shown = s.ticks_total > 0;
    if (s.memory_best > 0) {
        snprintf(value, sizeof value, "%d", s.memory_best);
        // Without the Tick rows, the Simon score moves down two rows to sit directly above the
        // completed count, leaving no gap.
        draw_row(bmp, ticks_shown ? y : y + 2 * ROW_SPACING, "Best Simon Score:", value);
    }
    if (ticks_shown) {
        snprintf(value, sizeof value, "%d", s.ticks_total);
        draw_row(bmp, y + ROW_SPACING, "Total Ticks Collected:", value);
        long_time_text(s.tick_time, value);
        draw_row(bmp, y + 2 * ROW_SPACING, "Combined Tick Time:", value);
    }
    completed_text(s, value);
    draw_row(bmp, y + 3 * ROW_SPACING, "Completed Episodes:", value);
    long_time_text(s.combined_time, value);
    draw_row(bmp, y + 4 * ROW_SPACING, "Combined Time:", value);
}
