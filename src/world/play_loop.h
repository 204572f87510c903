// The episode play loop: one iteration per timer tick steps the world,
// advances the dialog, handles the keys of the loop state, draws and paces.
// The chain of episodes and the return codes that drive it live here too.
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

// Settings the loop applies: "Default game speed" 0..2 and "Automatically
// save replays" (0 on a new record, 1 always, 2 never).
struct LoopSettings {
    int default_speed = 0;
    int auto_save = 0;
};

extern LoopSettings loop_settings;
extern EpisodeSource episode_source;

// The episode chain: episode 1..36 (99: the ending alone), an optional ghost
// replay file and the Ticks flag. Returns the episode current at the end.
int play_episode(int episode, const char *ghost_replay, bool ticks);

// One episode: 1 restart, 2 finished, 3 leave.
int run_episode(const char *replay_file, int mode, bool ticks);

// run_episode's start (steps 1..7) and one iteration; the headless driver
// calls them one by one. begin_episode returns a result code when the play
// ends before its first iteration (a replay that fails to load), else 0.
int begin_episode(const char *replay_file, int mode, bool ticks);
int loop_iteration();

// Frees and resets the whole play state of an episode.
void reset_episode();

// The transition curtain: opening (direction -1) or closing (+1, with its
// sound).
void start_curtain(int direction);

// The replay camera's next robot; false when none is left (viewing ends).
bool select_next_robot();

// The loop's pace for this iteration in ms, 0 when it does not wait.
int loop_period_ms();

// Applies "Default game speed" to the play state.
void apply_speed_setting();

// Back to start values (tests and tools between runs).
void reset_play_loop();

// Parts of other screens the loop calls; weak stand-ins until they exist.
void run_pause();
void run_ending();
void travel_back();
bool load_replay_file(const char *path);
void save_replay();
void update_records();
