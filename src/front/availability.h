// Which episodes the selection screen offers: the story opens one episode
// after another, a challenge opens once its key episode was finished with
// the Milp brought out, and the epilogue waits for everything else.
#pragma once

#include "front/records_file.h"

constexpr int SELECTION_EPISODES = 36;   // indices 0..35
constexpr int LAST_STORY_INDEX = 29;     // episode 30
constexpr int FIRST_CHALLENGE_INDEX = 30;
constexpr int CHALLENGE_COUNT = 5;
constexpr int EPILOGUE_INDEX = 35;

// The story episode (index) whose Milp opens each challenge.
extern const int CHALLENGE_KEY_INDEX[CHALLENGE_COUNT];

inline bool is_challenge_index(int index) {
    return index >= FIRST_CHALLENGE_INDEX && index < FIRST_CHALLENGE_INDEX + CHALLENGE_COUNT;
}

// Sets every episode's available and completed bytes in the block from its
// records and returns the last index the strip may move to.
int apply_availability(RecordsBlock *block);
// Reads the records file again, then apply_availability on it.
int compute_availability();
// Where the strip opens: the first episode not completed (the epilogue
// once all are).
int first_open_index(const RecordsBlock &block);
