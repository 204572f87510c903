// The play loop's own state, shared by the steps of an iteration, the
// checkpoint, the end sequence and the rewinds: the loop state, the pending
// arrival, the keys held last iteration and the counters, with the few
// helpers they all use.
#pragma once

#include <allegro.h>
#include <string>

enum LoopState {
    LOOP_OPENING = 0,
    LOOP_PLAYING = 1,
    LOOP_END_SEQUENCE = 2,
    LOOP_VICTORY_SCREEN = 3,
    LOOP_TO_REPLAY = 4,
    LOOP_REPLAY_START = 5,
    LOOP_REPLAY_VIEW = 6,
    LOOP_EXITING = 7,
    LOOP_NEXT_EPISODE = 8,
    LOOP_TO_CHECKPOINT = 9,
    LOOP_LOAD_CHECKPOINT = 10,
};

// What run_episode returns.
enum EpisodeResult {
    EPISODE_RESTART = 1,
    EPISODE_FINISHED = 2,
    EPISODE_LEAVE = 3,
};

// Where a play's room comes from: the level archive of the build directory,
// or (tests, the tool) a plain script file or text. A restart reads it again.
struct EpisodeSource {
    std::string data_dir;
    std::string level_file;
    std::string level_text;
};

struct PlayLoop {
    int state = LOOP_OPENING;
    int result = 0; // set when the iteration ends the play

    // The arrival of the present instance after a time travel: point and
    // frame, frame -1 when none is pending. travel_back sets it.
    int arrival_x = 0;
    int arrival_y = 0;
    int arrival_frame = -1;

    int mode = 0;        // 0 plain, 1 cache a ghost, 2 play with the ghost
    bool draw = true;    // false: headless runs without pictures
    bool was_held[KEY_MAX] = {};
    bool escape_latched = false; // the pause screen returned: ESC counts as held

    // Called at the start of every iteration when set: a seam for scripted
    // input (tests drive whole episode chains through it).
    void (*before_iteration)() = nullptr;
    // Called after each frame of the pause screen when set: headless runs
    // count it as a tick and bring the next tick's keys. False when the run
    // has no ticks left: the pause ends.
    bool (*pause_tick)() = nullptr;

    // Counters of what the iterations did; the pacing tests read them.
    long iterations = 0;
    long world_steps = 0;
    long frames_drawn = 0;
    long ticks_waited = 0;
    long waited_ms = 0;
};

extern PlayLoop loop;

extern EpisodeSource episode_source;

// A past instance's hyper-time runs through within one tick; whatever its
// track says, no more hyper ticks than a replay file may hold, plus 250.
constexpr long HYPER_RUN_THROUGH_LIMIT = 1000000 + 250;

// Back to start values (tests and tools between runs).
void reset_play_loop();

// An unplaced sound effect at full volume times `factor`.
void cue(int sound, int freq, float factor);
// Starts a track, looping, when the archive is loaded.
void loop_play_music(int track, int base);
// The transition curtain: opening (direction -1) or closing (+1, with its
// sound).
void start_curtain(int direction);
