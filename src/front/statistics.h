// What the title screen tells of the records: the episodes completed, their
// combined time, the Ticks collected and their combined time, the memory
// game's best score. Counted once when the title starts and again each time
// a play returns to it.
#pragma once

#include <allegro.h>

struct Statistics {
    int completed = 0;           // episodes 1..36 with a best time
    int challenges = 0;          // of them, challenges 31..35
    bool story_done = false;     // episode 30
    bool epilogue_done = false;  // episode 36
    long long combined_time = 0; // frames, a minute per paradox
    int ticks_total = 0;
    long long tick_time = 0;
    int memory_best = 0;
};

// Counts the records as they stand in memory.
Statistics count_statistics();

// The "Completed Episodes:" value: "12", "10 + 2", "Story", "Story + 2",
// "Everything". `out` holds at least 32 bytes.
void completed_text(const Statistics &s, char *out);

// The block of rows at (labels 850, values right-aligned at 1020), top `y`;
// nothing when no episode is completed.
void draw_statistics(BITMAP *bmp, const Statistics &s, int y);
