// The headless driver: loads a room, feeds a control tape and steps the
// world tick by tick, with an optional JSON trace. skelvane-tool run and
// the tests use the same code.
#pragma once

#include "play/tape.h"

#include <functional>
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
    // Play on past the exit or a loss: the end sequence, the result screen,
    // the victory replay and restarts run as the tape's keys say, until the
    // play loop leaves the episode (next episode or exit) or the ticks end.
    bool play_on = false;
    // Ticks after which the back buffer is saved as DIR/tick_T.png; the
    // frames are drawn only when shots are asked for (the resource archive
    // must be in the working directory).
    std::vector<long> shots;
    std::string shot_dir = ".";
    int speed = 0; // the game speed the play starts with: 0..2
    // Play the room as a Ticks run: the Ticks are placed and collected, so a
    // trace shows where every one lies (a room designer's reachability check).
    bool ticks_mode = false;
    // A play that reaches the exit runs on, without keys, until the end
    // sequence has counted its paradoxes and handed the result to the
    // records (a run with a records file), even past the tape or --ticks.
    bool until_stored = false;
};

// Without --ticks and without a tape, a run stops after ten minutes of play.
constexpr long DEFAULT_RUN_TICKS = 25 * 60 * 10;
// The end sequence counts the paradoxes 61 frames after the exit; a run
// waiting for that stops at the latest this many ticks past its limit.
constexpr long STORE_WAIT_TICKS = 120;


// A running headless play: the ticks run and how the play loop ended.
struct HeadlessRun {
    long tick = 0;
    int code = 0; // the play loop's return code once it returned, else 0
    int shots_failed = 0;
};

// Resets the process's play state and builds the room.
void start_headless_run(const RunOptions &opt, HeadlessRun *run);
// One tick: keys from the tape, one iteration of the play loop (a world
// step, the curtain, the keys of the loop state, the drawing when shots are
// asked for). Nothing waits: the headless tick returns at once.
void step_headless_run(const RunOptions &opt, HeadlessRun *run);
// Whether the play has ended: the exit reached or the present robot lost
// (without play_on), or the play loop has returned.
bool headless_run_over(const RunOptions &opt, const HeadlessRun &run);

// Runs to the end and hands each trace line and the summary line (each
// with its newline) to `emit` as soon as it is made, so a long trace is
// never held whole in memory.
using RunLineSink = std::function<void(const std::string &line)>;
void run_headless(const RunOptions &opt, const RunLineSink &emit, HeadlessRun *finished = nullptr);
// The same, appending every line to `out`.
void run_headless(const RunOptions &opt, std::string *out, HeadlessRun *finished = nullptr);

// One trace line (without the newline) and the summary line.
void trace_line(const RunOptions &opt, const HeadlessRun &run, std::string *out);
void summary_line(const HeadlessRun &run, std::string *out);
