// Time travel: a present instance that warps away through a timepad sends
// the world back to just before its target frame and arrives again 25
// frames after the rewind point, where it left. Earlier instances come back
// through their own arrival events and replay their tracks; how each of
// them ended is kept in its paradox flag.
#pragma once

// The world is shown this many frames before the traveller arrives.
constexpr int ARRIVAL_DELAY = 25;
// Targets at or below this frame are refused: the rewind never goes before
// the first snapshot.
constexpr int EARLIEST_TARGET = 105;
// Each paradox adds one minute to the time the records compare.
constexpr int PARADOX_PENALTY_FRAMES = 1500;
// The run-on of the paradox count (and of a ghost's caching) stops this
// many frames after the last scheduled event or track record.
constexpr int RUN_ON_MARGIN = 250;

// The play loop's departure step: when a travel target is pending and no
// hyper-time runs, travel back and return true with the arrival the loop
// must pass to update_world from now on. The loop does not call it while
// it closes the curtain for a checkpoint load.
bool perform_departure(int *arrive_x, int *arrive_y, int *arrival_frame);

// The departure itself: rewinds silently to the target minus 25 and makes
// the target the pending arrival frame, at the present instance's place.
void travel_back(int *arrive_x, int *arrive_y, int *arrival_frame);

// Once per loop iteration: while an arrival is pending the warp picture
// shrinks by 1.3 and is gone below 0.1.
void decay_warp(int arrival_frame);

// The time the records compare: the episode time plus a minute a paradox.
int ranked_time(int episode_time, int paradoxes);

// The last frame the paradox count's run-on may reach: the last frame of
// any scheduled event or track record, plus 250.
int run_on_frame_limit();

// The HUD's part (weak stand-ins until the HUD is linked in): the time
// caption after a jump shows play.travel_seconds; the hyper-time burst is
// a growing ring centred on the robot.
void start_travel_notice();
void place_hyper_burst(int x, int y);
void start_hyper_burst();
