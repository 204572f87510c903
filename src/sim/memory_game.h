// The hidden memory game, built into the robot. A robot standing facing the
// viewer on plain ground while the action control is held dances a growing
// sequence of three poses, and the player repeats each sequence with left,
// right and the propeller. All of its state lives in the robot's counters,
// so a past instance replaying the same controls plays the same game; only
// the present instance hears fanfares and keeps a best score.
//
// counter1: the game's seed, 1..60000 (0: no game).
// counter2: the step k; -1 just started; 10000 + stage after a wrong
//           answer; -1499 once a finished game has been scored.
// counter3: frames left of the pause before a demonstration.
#pragma once

struct Entity;

// The robot's animation while it waits, and the three poses.
enum MemoryPose {
    MEMORY_WAITING = 1,
    MEMORY_POSE_LEFT = 8,      // move 1, answered with left
    MEMORY_POSE_RIGHT = 7,     // move 2, answered with right
    MEMORY_POSE_PROPELLER = 6, // move 3, answered with the propeller
};

// Stage, position and phase of step k: stage r demonstrates r poses, then
// waits for r answers.
struct MemoryPlace {
    int stage;
    int position; // 1..stage
    bool answering;
};
MemoryPlace memory_place(int step);

// The move (1..3) at `position` of every stage of the game seeded `seed`.
int memory_move(int seed, int position);

// A frame with the action control held on plain ground, outside hyper-time.
void memory_game_step(Entity *robot, int controls, int frame, bool present);
// Any other frame of a robot facing the viewer: a game in progress ends,
// scored when at least one stage was completed.
void memory_game_end(Entity *robot, bool present);
