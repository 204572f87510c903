// The room explorer: plays a room many times through the real play loop
// from seeded random tapes (play/explore_tape.h) and keeps every tape that
// reaches the exit more cheaply than the room's proof tape: with fewer
// robot instances, or without a mechanism the room is built around
// (play/explore_watch.h). skelvane-tool explore and its tests use it.
#pragma once

#include "frame/random.h"
#include "play/run.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// How one tape played: whether it left by the exit, when, with how many
// instances, and every mechanism seen on the way.
struct TapeOutcome {
    bool exit = false;
    long tick = 0;
    int instances = 0;
    int paradoxes = 0; // paradox flags set when the exit was reached
    unsigned seen = 0;
};

// Plays the tape from the room's first frame until the exit, a loss or the
// tape's end, watching the world after every tick.
TapeOutcome play_watched_tape(const RunOptions &room, const Tape &tape);

struct ExploreOptions {
    RunOptions room;          // episode, level file, data dir; no tape
    int tries = 0;
    uint32_t seed = 1;
    long tape_length = 0;     // ticks of random moves per try
    Tape proof;               // the way the room is meant
    int proof_instances = 0;  // what the proof tape needs
    unsigned needed = 0;      // the mechanisms the exit should need
};

struct ExploreFinding {
    int try_index = 0;
    Tape tape; // cut a little past the exit tick
    TapeOutcome outcome;
    bool fewer_instances = false;
    unsigned missing = 0; // needed mechanisms never seen
};

struct ExploreSummary {
    int tries = 0;
    int exits = 0;
    int deaths = 0;
    int findings = 0;
};

// Random tapes run this many times as long as the proof tape: a shortcut
// is shorter than the way the room was meant, but wanders more.
constexpr int PROOF_LENGTH_FACTOR = 2;

// Plays the proof tape and takes from it what the tries are measured by:
// the tape itself, its instances and, when tape_length is 0, the tries'
// length. False when the proof tape does not reach the exit.
bool measure_proof(const Tape &proof, ExploreOptions *opt, TapeOutcome *proof_outcome);

// The seed of one try: every try can be drawn again on its own.
uint32_t explore_try_seed(uint32_t seed, int try_index);
// One in this many tries starts with the proof tape up to a random tick,
// so shortcuts from the middle of the meant way are tried too.
constexpr int PROOF_PREFIX_IN = 2;

// Plays one try: the proof tape's prefix, if drawn, then moves drawn as
// the play goes. Returns the keys played up to where the play ended.
Tape explore_try(const ExploreOptions &opt, int try_index, TapeOutcome *outcome);

// Runs every try; hands each finding to `found` as soon as it is made.
using FindingSink = std::function<void(const ExploreFinding &)>;
ExploreSummary explore_room(const ExploreOptions &opt, const FindingSink &found);
