// The skylift (kind 39): the one-way vehicle at the end of the journey.
// Once signalled on it rises out of the room at 50 pixels a frame, taking
// the first robot of the world list with it, and trails exhaust.
#pragma once

struct Entity;

enum SkyliftPhase {
    SKYLIFT_WAITING = 0, // param3 until the first on signal
    SKYLIFT_LAUNCHED = 1,
};

constexpr int SKYLIFT_RISE = 50;     // pixels a frame, skylift and rider alike
constexpr int SKYLIFT_GONE_Y = -500; // removed once its top is above this

// One frame of a skylift; clears *ref once it has left.
void update_skylift(Entity **ref);
