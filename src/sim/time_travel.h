// Time travel: a present instance that warps away through a timepad sends
// the world back to just before its target frame and arrives again 25
// frames after the rewind point, where it left; the play loop performs the
// departure (play/rewind.h). Earlier instances come back through their own
// arrival events and replay their tracks; how each of them ended is kept in
// its paradox flag.
#pragma once

// The world is shown this many frames before the traveller arrives.
constexpr int ARRIVAL_DELAY = 25;
// Targets at or below this frame are refused: the rewind never goes before
// the first snapshot.
constexpr int EARLIEST_TARGET = 105;
// Each paradox adds one minute to the time the records compare.
constexpr int PARADOX_PENALTY_FRAMES = 1500;

// The time the records compare: the episode time plus a minute a paradox.
int ranked_time(int episode_time, int paradoxes);
