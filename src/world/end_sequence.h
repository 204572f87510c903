// The end-of-episode schedule: end_counter runs from 1 to 164 after the
// exit, requests the paradox count at 61 and skips the boards a play did not
// earn. The result screen's drawing follows this counter.
#pragma once

struct EndSequence {
    bool sequence_seen = false; // reached 164 once: the replay came back to it
};

extern EndSequence end_sequence;

void reset_end_sequence();

// One frame of the schedule (a drawn frame): nothing while end_counter is 0
// or a replay file is watched.
void advance_end_sequence();
