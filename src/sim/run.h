// The headless driver: loads a room, feeds a control tape and steps the
// world tick by tick, with an optional JSON trace. skelvane-tool run and
// the tests use the same code.
#pragma once

#include "sim/tape.h"

#include <string>
#include <vector>

struct RunOptions {
    int episode = 1;
    std::string level_file; // plain text script; empty: the level archive
    std::string data_dir;   // where skelvane2.dat is; empty: working dir
    Tape tape;
    long ticks = -1;        // stop after this many ticks; -1: when the tape ends
    bool trace = false;
    std::vector<int> kinds; // trace only these kinds; empty: all
};

// Without --ticks and without a tape, a run stops after ten minutes of play.
constexpr long DEFAULT_RUN_TICKS = 25 * 60 * 10;

// A past instance's hyper-time runs through within one tick; whatever its
// track says, no more hyper ticks than a replay file may hold, plus 250.
constexpr long HYPER_RUN_THROUGH_LIMIT = 1000000 + 250;

// A running headless play: the episode's state between ticks.
struct HeadlessRun {
    long tick = 0;
    int arrive_x = 0;
    int arrive_y = 0;
    int arrival_frame = -1;
};

// Resets the process's play state and builds the room.
void start_headless_run(const RunOptions &opt, HeadlessRun *run);
// One tick: keys from the tape, one world step (a past instance's
// hyper-time runs through silently), the loop's bookkeeping.
void step_headless_run(const RunOptions &opt, HeadlessRun *run);
// Whether the play has ended: the exit reached or the present robot lost.
bool headless_run_over();

// Runs to the end and appends the trace lines and the summary line.
void run_headless(const RunOptions &opt, std::string *out);

// One trace line (without the newline) and the summary line.
void trace_line(const RunOptions &opt, const HeadlessRun &run, std::string *out);
void summary_line(const HeadlessRun &run, std::string *out);
