// The episode play loop: one iteration per timer tick steps the world,
// advances the dialog, handles the keys of the loop state, draws and paces.
// The chain of episodes and the return codes that drive it live here too.
#pragma once

#include "play/loop_state.h"

// The episode number that plays the ending alone.
constexpr int ENDING_ONLY_EPISODE = 99;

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

// The loop's pace for this iteration in ms, 0 when it does not wait.
int loop_period_ms();

// Applies "Default game speed" to the play state.
void apply_speed_setting();
