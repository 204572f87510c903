// The end-of-episode schedule: end_counter runs from 1 to 164 after the
// exit, requests the paradox count at 61 and skips the boards a play did not
// earn. The result screen's drawing follows this counter.
#pragma once

void reset_end_sequence();

// One frame of the schedule (a drawn frame): nothing while end_counter is 0
// or a replay file is watched.
void advance_end_sequence();
